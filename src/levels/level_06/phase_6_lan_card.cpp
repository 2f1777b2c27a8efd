/*
 * Configures the network card level through constant tables that go to the tower, the zoom view
 * and the part swap in turn. Two screws hold the card, so the tray lists two aims, one for each.
 * The departure sets its own times for backing and leaving, and its burst {325, 353} matches that
 * of the second screw, the last in the table.
 */
#include "levels/level_06/phase_6_lan_card.h"

namespace tavrello {
namespace {

// The second text takes two floating-point values and no index, since its brackets hold only a
// space.
const FrameValues kFrame{
    .number = 6,
    .log = {.ended = kDirtPointLog, .began = "point_dirt_bottom[ ]=Vec2(POSITION_X*%2.0f, POSITION_Y*%2.0f);"},
};

// The second picture here is separate from the icon in kSwap, so replacing one leaves the other as
// it was.
const TowerValues kTower{
    .panel = {"ph1_panel_tool_1.png", "ph6_panel_tool_2.png", "ph1_panel_tool_3.png", "ph1_panel_tool_4.png"},
};

const ZoomValues kView{
    .magnifier = {.ring = {.at = {326, 290}, .pulse = {0.45f, 0.55f}},
                  .target = {321, 282, 10, 10},
                  .hand = {.from = {795, 100}, .to = {311, 282}, .delay = 1.2s}},
    .board = "ph6_magnifier.png",
    .board_at = {584, 310},
};

// clang-format off
const ZoomScrewValues kScrews{
    .screws = {
        {.hole = {325, 487}, .arrow = {323, 483}, .loose = {327, 485}, .burst = {324, 484},
         .hand = {{85, 624}, {324, 450}},
         .path = {{306, 500}, {299, 492}, {299, 481}, {312, 469}, {326, 464}, {331, 464}, {337, 468},
                  {340, 474}, {344, 481}, {340, 490}, {339, 497}, {333, 502}, {324, 502}, {311, 499}}},
        {.hole = {324, 355}, .arrow = {324, 351}, .loose = {322, 354}, .burst = {325, 353},
         .hand = {{93, 610}, {337, 333}},
         .path = {{302, 361}, {305, 342}, {311, 333}, {329, 333}, {342, 339}, {350, 349},
                  {343, 364}, {332, 370}, {316, 371}, {307, 364}, {304, 351}}},
    },
    .tray = {.aims = {{{61, 317}, {331, 472}, 0.5s}, {{126, 314}, {334, 344}, 0.5s}}},
    .tighten_hand = {.from = {95, 621}, .to = {341, 482}, .delay = 0.5s},
    .refit_burst = Vec2{435, 417},
};
// clang-format on

const SwapValues kSwap{
    .old_part = "ph6_zoom_Oldsmps.png",
    .bay = {429, 423},
    .departure = {.backing = 0.4s, .leaving = 1.5s, .burst = {325, 353}, .swishes = true},
    .icon = "Lan_card_Btn.png",
    .new_part = "Lan_card_Btn1.png",
    .ready_after = 2.65s,
    .arrow = {429, 442},
    .drop_at = {382, 418},
    .fitting = Exchange{.installed = "ph6_LAn_Card_New.png", .icon_after = 0.3s, .burst = Vec2{421, 422}},
};

}  // namespace

// Each member takes the one declared before it, so the declaration order matters.
phase_6_LanCard::phase_6_LanCard()
    : Level(kFrame), tower_(*this, kTower), view_(tower_, kView), swap_(view_, kScrews, kSwap) {}

}  // namespace tavrello
