/*
 * Sets up a level from two tables of values, one for the tower and one for its magnified view, and
 * leaves all the play to the members built from them.
 */
#include "levels/level_01/phase_1.h"

namespace tavrello {
namespace {

const TowerValues kTower{
    .panel = {"ph1_panel_tool_1.png", "ph1_panel_tool_2.png", "ph1_panel_tool_3.png", "ph1_panel_tool_4.png"},
    .has_click_here = true,
    .screwdriver_delay = 0.5s,
    .shows_first_hand = true,
    .screws = {.finger_squares = {25, 25, 20, 25}},
    .open_view_at = {508, 386},
    .open_lock = 0.5s,
    .ending = {.burst_after = 0.4s, .complete_after = 1s},
};

const ZoomValues kView{
    .magnifier = {.ring = {.at = {360, 386}, .pulse = {0.5f, 0.6f}},
                  .target = {368, 396, 10, 10},
                  .hand = {.from = {735, 114}, .to = {384, 343}, .delay = 0.5s}},
    .board = "ph1_zoom_magnifier_Ram.png",
    .board_at = {746, 300},
    .z = 100,
    .wait_before = 0s,
    .wait_after = 0.2s,
};

}  // namespace

// The header must keep declaring tower, view and cleaning in this order, since each is built from
// the one before.
phase_1::phase_1() : Level({.number = 1}), tower_(*this, kTower), view_(tower_, kView), cleaning_(view_) {}

}  // namespace tavrello
