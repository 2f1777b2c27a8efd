/*
 * Describes one desk puzzle as data and hands it to Desk along with the level itself. The change
 * lists tie the steps together: turning to the back swaps front pictures for back ones and shifts
 * the keyboard, fitting the new part shows its back picture, and turning to the front reverses the
 * swap with the new part's front picture in view.
 */
#include "levels/level_11/phase_11_mouse_change.h"

namespace tavrello {
namespace {

using enum DeskPart;

// clang-format off
const DeskValues kDesk{
    .pictures = {kBackCable,
                 kMonitorFront,
                 {.part = desk_keyboard, .picture = "keyboard_done.png", .at = {435, 305}, .scale = 0.9f},
                 kTowerFront,
                 kTowerBack,
                 {old_part_front, "ph_11_mouse_first.png", {623, 316}},
                 {old_part_back, "ph11_old_mouse_attach.png", {643, 305}, kHidden},
                 {new_part_back, "ph11_new_mouse_attach.png", {643, 305}, kHidden},
                 {new_part_front, "new_mouse_cpu_front.png", {643, 305}, kHidden}},
    .to_back = {.ring = {629, 417}, .target = kTowerTap, .burst = {629, 417},
                .changes = {{tower_front, kHidden}, {tower_back, kShown},
                            {old_part_front, kHidden}, {old_part_back, kShown, 21},
                            {desk_keyboard, kShown, 21, Vec2{462, 291}},
                            kCableRoundTheBack, {monitor_front, kShown, 22}}},
    .plug = {664, 253, 100, 100},
    .new_part = {.icon = "ph11_panel_Tool_2.png",
                 .tool = {.copy = "mouse_use.png", .grip = {0, 50}},
                 .ring = {689, 244},
                 .hand = {.from = {489, 100}, .to = {643, 279}},
                 .ports = {{.target = {686, 252, 50, 50}}},
                 .changes = {{new_part_back, kShown}}},
    .to_front = {.ring = {652, 385}, .target = kTowerTap, .burst = {629, 417},
                 .changes = {{tower_back, kHidden}, {tower_front, kShown},
                             {new_part_back, kHidden}, {new_part_front, kShown, 19},
                             {desk_keyboard, kShown, 19, Vec2{435, 305}},
                             kCableBehindTheDesk, {monitor_front, kShown, 20}}},
    .last_screen = "last_screen_mouse_replace.png",
    .ending = {.burst = kDeskScreenBurst, .complete_after = 1.5s, .lock = 3.5s},
};
// clang-format on

}  // namespace

// The Level base is complete before desk_ is built, so *this can already be passed on. Whatever
// .to_back moves, .to_front has to put back: the keyboard goes from {435, 305} to {462, 291} and
// then returns.
phase_11_mouse_change::phase_11_mouse_change() : Level({.number = 11}), desk_(*this, kDesk) {}

}  // namespace tavrello
