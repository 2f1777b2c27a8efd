/*
 * Supplies the settings for the tower, the zoomed view and the four fan screws, and hands the
 * screws to a board swap that plays the level. The other parts have no table here, since their
 * places and order are fixed inside the swap. The screw holes average {740.5, 420}, within two
 * units of the fan's home at {739, 422}, so fan and holes have to move together.
 */
#include "levels/level_05/phase_5.h"

namespace tavrello {
namespace {

const TowerValues kTower{
    .panel = {"ph1_panel_tool_1.png", "ph5_panel_tool_2.png", "ph2_panel_tool_2.png", "ph1_panel_tool_4.png"},
    .screwdriver_delay = 0.5s,
    .shows_first_hand = true,
    .open_view_at = {508, 386},
    .open_lock = 0.5s,
    .ending = {.complete_after = 0.4s},
};

// Dropping the new board copies the position of the old one, so it follows a change of board_at by
// itself. The screw coordinates and the homes of the parts are separate numbers and would stay
// behind, so shifting the board by 10 means shifting those by 10 as well.
const ZoomValues kView{
    .magnifier = {.ring = {.at = {445, 389}, .pulse = {1, 1.1f}},
                  .target = {437, 389, 90, 90},
                  .hand = {.from = {735, 114}, .to = {384, 343}, .delay = 1s}},
    .board = "mother_bord_old.png",
    .board_at = {575, 430},
};

// clang-format off
const ZoomScrewValues kFanScrews{
    .screws = {
        {.hole = {681, 479}, .arrow = {682, 482}, .loose = {681, 475}, .burst = {676, 477},
         .hand = {{120, 642}, {701, 468}},
         .path = {{666, 495}, {660, 485}, {662, 472}, {668, 459}, {684, 454}, {701, 459}, {705, 472},
                  {706, 486}, {703, 494}, {696, 500}, {686, 504}, {675, 502}, {667, 496}, {662, 491}}},
        {.hole = {798, 479}, .arrow = {796, 477}, .loose = {800, 477}, .burst = {797, 476},
         .hand = {{120, 634}, {814, 465}},
         .path = {{781, 492}, {780, 482}, {782, 470}, {788, 461}, {804, 458}, {816, 466},
                  {821, 478}, {817, 492}, {808, 499}, {796, 501}, {784, 496}}},
        {.hole = {683, 362}, .arrow = {682, 363}, .loose = {685, 361}, .burst = {678, 356},
         .hand = {{120, 641}, {692, 349}},
         .path = {{667, 376}, {661, 368}, {659, 360}, {663, 347}, {671, 342}, {679, 338}, {687, 342}, {697, 345},
                  {701, 354}, {704, 366}, {698, 376}, {692, 382}, {683, 383}, {674, 382}, {668, 379}, {660, 374}}},
        {.hole = {800, 360}, .arrow = {804, 359}, .loose = {802, 361}, .burst = {798, 351},
         .hand = {{120, 641}, {815, 346}},
         .path = {{781, 374}, {777, 367}, {778, 359}, {780, 348}, {785, 343}, {791, 340}, {800, 339}, {810, 340},
                  {816, 348}, {819, 350}, {818, 356}, {819, 363}, {818, 372}, {812, 376}, {804, 379}, {793, 381},
                  {789, 379}, {784, 375}}},
    },
    .logged_screws = 4,
    .ring = {0.4f, 0.5f},
    .ring_tint = {},
    .first_pulse = {0.7f, 0.6f},
    .last = {.bursts_like_the_others = true},
    .tray = {.aims = {{{59, 305}, {697, 452}}, {{59, 305}, {806, 465}, 0.5s},
                      {{73, 280}, {700, 353}, 0.5s}, {{120, 286}, {808, 351}, 0.5s}},
             .placed_offset = {-13, -2}, .hides_ring = true, .hand_after = 0.5s},
    .tighten_hand = {.from = {89, 615}, .to = {679, 476}, .delay = 0.5s},
};
// clang-format on

}  // namespace

// The swap keeps a reference to view_, so view_ must be declared before it in the class. Members
// are destroyed in reverse order, which also means the swap is gone before the view it refers to.
phase_5::phase_5()
    : Level({.number = 5, .overlay_z = 100}), tower_(*this, kTower), view_(tower_, kView), swap_(view_, kFanScrews) {}

}  // namespace tavrello
