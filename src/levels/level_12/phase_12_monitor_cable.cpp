/*
 * Describes a desk puzzle in which both turns come from one function, facing(), called once for
 * each direction while kDesk is built. Desk receives the finished table and the level. Between the
 * turns the table gives the plug's area, the new part with its two ports, and the places for its
 * loose cable.
 */
#include "levels/level_12/phase_12_monitor_cable.h"

namespace tavrello {
namespace {

using enum DeskPart;

// Here the monitor turns round too, and each front picture simply gives way to its back.
std::vector<Change> facing(bool front) {
  std::vector<Change> changes;
  // A part that belongs to one view has to be in the matching loop as well as in .pictures, or it
  // stays as it was when the desk turns. facing(false) hides these five and shows the five below.
  for (const DeskPart part : {monitor_front, tower_front, mouse_front, desk_keyboard, back_cable}) {
    changes.push_back({part, front});
  }
  for (const DeskPart part : {monitor_back, tower_back, mouse_plug_back, keyboard_plug_back, power_cable_back}) {
    changes.push_back({part, !front});
  }
  // Only the turn to the back touches the old part, giving eleven changes against ten for the turn
  // to the front, which leaves that part in whatever state the steps between have put it.
  if (!front) changes.push_back({old_part_back, kShown, 21});
  return changes;
}

// clang-format off
const DeskValues kDesk{
    .pictures = {kBackCable,
                 {old_part_back, "ph12_cable_frontMonitor_set.png", {545, 369}},
                 kMonitorFront,
                 {monitor_back, "ph_12_Back_LED.png", {447, 410}, kHidden},
                 {desk_keyboard, "keyboard_done.png", {435, 305}},
                 {keyboard_plug_back, "keyboard_CPU_back_white.png", {451, 315}, kHidden, 22},
                 {power_cable_back, "ph12_power_cable_Set.png", {541, 404}, kHidden, 23},
                 {mouse_front, "new_mouse_cpu_front.png", {623, 316}},
                 kTowerFront,
                 kTowerBack,
                 {mouse_plug_back, "ph11_new_mouse_attach.png", {642, 302}, kHidden, 21}},
    .to_back = {.ring = {431, 419}, .target = {436, 418, 50, 50}, .burst = {434, 412}, .changes = facing(false)},
    .plug = {590, 401, 100, 100},
    .new_part = {.icon = "ph12_zoom_panel_Tool_2.png",
                 .tool = {.copy = "ph12_move_cable.png", .grip = {0, 50}},
                 .ring = {594, 404},
                 .hand = {.from = {489, 100}, .to = {595, 401}},
                 // It connects on the way up, and also when it is held on its ring.
                 .ports = {{.target = {540, 318, 50, 50}, .from_right_edge = true}, {.target = {594, 404, 50, 50}}},
                 .cable = LooseCable{.plugged_at = {543, 369}, .tucked_at = {543, 379}}},
    .to_front = {.ring = {424, 417}, .target = {420, 425, 50, 50}, .burst = {420, 425}, .changes = facing(true)},
    .ending = {.burst = kDeskScreenBurst, .complete_after = 1.5s, .lock = 3.5s, .panel_after = 2s},
};
// clang-format on

}  // namespace

// desk_ is a member, so the Level base it is given is already constructed.
phase_12_Monitor_cable::phase_12_Monitor_cable() : Level({.number = 12}), desk_(*this, kDesk) {}

}  // namespace tavrello
