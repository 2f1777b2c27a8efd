/*
 * Feeds constant tables to a chain of kit objects: the tower takes the level, the zoom view takes
 * the tower, and the part swap takes the view with the screw and swap tables. Level-specific
 * behaviour is data here, so a change usually means editing a number. The tables depend on each
 * other: the departure burst in kSwap, {586, 356}, repeats the burst of the fourth screw, and the
 * swap icon is the second panel picture of kTower.
 */
#include "levels/level_03/phase_3.h"

namespace tavrello {
namespace {

const FrameValues kFrame{.number = 3,
                         .log = {"point_rotate_second_zoom[%d]=Vec2(POSITION_X*%2.0f, POSITION_Y*%2.0f);"}};

const TowerValues kTower{
    .panel = {"ph1_panel_tool_1.png", "ph3_panel_tool_2.png", "ph1_panel_tool_3.png", "ph1_panel_tool_4.png"},
    .has_click_here = true,
    .screws = {.aim_delays = {0s, 0s, 0.5s, 0.5s}},
};

// Ring {568, 349}, target {571, 354} and hand end {586, 365} mark one spot. Move them together, or
// the hints lead the player away from the area that reacts.
const ZoomValues kView{
    .magnifier = {.ring = {.at = {568, 349}, .pulse = {{0.2f, 0.5f}, {0.25f, 0.55f}}, .tint = kRed},
                  .target = {571, 354, 70, 70},
                  .hand = {.from = {795, 100}, .to = {586, 365}, .delay = 1.2s}},
    .board = "ph3_zoom_magni_oldDrive.png",
    .board_at = {584, 310},
};

// clang-format off
const ZoomScrewValues kScrews{
    .screws = {
        {.hole = {504, 477}, .arrow = {505, 474}, .loose = {506, 470}, .burst = {504, 477},
         .hand = {{85, 624}, {512, 463}},
         .path = {{485, 460}, {498, 450}, {510, 449}, {522, 455}, {527, 479}, {522, 491}, {515, 495},
                  {502, 496}, {487, 493}, {487, 485}, {480, 476}, {485, 460}, {493, 452}, {503, 452}}},
        {.hole = {586, 477}, .arrow = {587, 475}, .loose = {587, 474}, .burst = {586, 477},
         .hand = {{100, 634}, {577, 470}},
         .path = {{565, 483}, {567, 465}, {579, 452}, {599, 452}, {608, 470}, {611, 487},
                  {594, 498}, {579, 497}, {566, 489}, {566, 477}, {571, 457}}},
        {.hole = {504, 360}, .arrow = {505, 357}, .loose = {503, 360}, .burst = {504, 360},
         .hand = {{100, 627}, {498, 351}},
         .path = {{488, 372}, {484, 359}, {490, 344}, {503, 337}, {521, 342}, {525, 363}, {520, 376}, {511, 378},
                  {503, 381}, {494, 378}, {486, 370}, {480, 362}, {488, 345}, {495, 336}, {510, 335}, {522, 351}}},
        {.hole = {585, 358}, .arrow = {583, 358}, .loose = {586, 354}, .burst = {586, 356},
         .hand = {{100, 641}, {595, 348}},
         .path = {{558, 358}, {562, 346}, {565, 340}, {573, 336}, {588, 336}, {597, 342}, {601, 347}, {606, 357},
                  {607, 367}, {601, 375}, {590, 383}, {582, 383}, {576, 382}, {568, 380}, {561, 375}, {559, 368},
                  {556, 358}, {559, 348}}},
    },
    .logged_screws = 3,
    .squares = {.finger = 50, .checkpoint = 100},
    .arrow_tint = kRed,
    .tray = {.aims = {{{60, 327}, {506, 468}, 1.5s}, {{118, 341}, {594, 465}, 0.5s},
                      {{68, 289}, {509, 346}, 0.5s}, {{127, 291}, {591, 346}, 0.5s}},
             .placed_offset = {-13, -2}},
    .tighten_hand = {.from = {86, 624}, .to = {510, 471}, .delay = 0.5s, .waits_in_sight = true},
};
// clang-format on

const SwapValues kSwap{
    .old_part = "ph3_zoom_OldHardDisk.png",
    .bay = {537, 418},
    .departure = {.pause = 0.1s, .burst = {586, 356}},
    .icon = "ph3_panel_tool_2.png",
    .new_part = "ph3_zoom_new_hardDisk.png",
    .ready_after = 2.65s,
    .arrow = {429, 442},
    .drop_at = {382, 418},
    .fitting = SlideIn{.bracket = "ph3_zoom_topPart.png", .bracket_at = {567, 452}},
};

}  // namespace

// Members are built in the order of their declaration in the class, whatever the order here. Each
// one is handed the one before it, so reordering the declarations would pass on an object that
// does not exist yet.
phase_3::phase_3() : Level(kFrame), tower_(*this, kTower), view_(tower_, kView), swap_(view_, kScrews, kSwap) {}

}  // namespace tavrello
