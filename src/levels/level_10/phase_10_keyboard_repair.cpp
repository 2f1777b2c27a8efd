/*
 * Describes the desk as a list of pictures plus lists of changes that show or hide them. Turning
 * to the back swaps the front pictures for the back ones, and the new keyboard's plug picture
 * appears at depth 23, above the monitor at 22. Turning to the front shows new_part_front and does
 * not bring back old_part_front, which is how the replacement becomes visible. A picture needed
 * later starts as kHidden, so a new one needs both a picture entry and a change that shows it.
 */
#include "levels/level_10/phase_10_keyboard_repair.h"

namespace tavrello {
namespace {

using enum DeskPart;

// clang-format off
const DeskValues kDesk{
    .pictures = {kBackCable,
                 kMonitorFront,
                 {old_part_front, "keyboard_CPU_front.png", {450, 312}},
                 {old_part_back, "keyboard_CPU_backside.png", {450, 314}, kHidden},
                 {new_part_front, "keyboard_CPU_frontNew_white.png", {447, 305}, kHidden},
                 {mouse_front, "ph_11_mouse_first.png", {623, 316}},
                 kTowerFront,
                 kTowerBack,
                 {new_part_back, "keyboard_CPU_back_white.png", {450, 314}, kHidden},
                 {mouse_plug_back, "ph11_old_mouse_attach.png", {643, 305}, kHidden}},
    .to_back = {.ring = {629, 417}, .target = kTowerTap, .burst = {629, 417},
                .changes = {{tower_front, kHidden}, {tower_back, kShown},
                            {mouse_front, kHidden}, {mouse_plug_back, kShown, 21},
                            {old_part_front, kHidden}, {old_part_back, kShown, 21},
                            kCableRoundTheBack, {monitor_front, kShown, 22}}},
    .plug = {453, 256, 100, 100},
    .new_part = {.icon = "ph10_panel_Tool_2.png",
                 .tool = {.copy = "ph10_panel_Tool_2.png", .grip = {0, 30}, .copy_scale = 0.9f},
                 .ring = {449, 256},
                 .hand = {.from = {469, 99}, .to = {453, 277}},
                 .ports = {{.target = {459, 264, 50, 50}, .square = 30}},
                 .changes = {{new_part_back, kShown, 23}}},
    .to_front = {.ring = {652, 385}, .target = kTowerTap, .burst = {629, 417},
                 .changes = {{tower_back, kHidden}, {tower_front, kShown},
                             {mouse_plug_back, kHidden}, {mouse_front, kShown},
                             {new_part_back, kHidden}, {new_part_front, kShown, 19},
                             kCableBehindTheDesk}},
    .last_screen = "last_screen_keyboard_replace.png",
    .ending = {.burst = kDeskScreenBurst},
};
// clang-format on

}  // namespace

// The desk is the only member and receives the level, whose base part is already built at this
// point.
phase_10_keyboard_repair::phase_10_keyboard_repair() : Level({.number = 10}), desk_(*this, kDesk) {}

}  // namespace tavrello
