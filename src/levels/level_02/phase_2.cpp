/*
 * Sets up level 2 from one table of tower settings; the tower is built first because the dust
 * element keeps a reference to it.
 */
#include "levels/level_02/phase_2.h"

namespace tavrello {
namespace {

const TowerValues kTower{
    .panel = {"ph2_panel_tool_1.png", "ph2_panel_tool_2.png", "ph2_panel_tool_3.png", "ph2_panel_tool_4.png"},
    .has_click_here = true,
    .screws = {.screwdriver = "ph2_move_tool_1.png", .aim_delays = {0s, 0.3s, 0s, 0s}},
};

}  // namespace

phase_2::phase_2() : Level({.number = 2, .log = {kDirtPointLog}}), tower_(*this, kTower), blowing_(tower_) {}

}  // namespace tavrello
