/*
 * Describes the power supply level as constant tables and passes them down a chain from level to
 * tower to zoom view to part swap. A field that a table leaves out keeps the default of its kit
 * type, so the absence of a value is a setting too. The new part is fitted by an Exchange, which
 * names a separate picture for the installed state, and the departure burst {434, 469} equals the
 * burst of the last screw.
 */
#include "levels/level_04/phase_4.h"

namespace tavrello {
namespace {

const FrameValues kFrame{.number = 4, .log = {kDirtPointLog}};

// The screws entry names no screwdriver picture and no aim delays, so the defaults hold for both.
// Designated fields must stay in the order in which the kit type declares them, or the table does
// not compile.
const TowerValues kTower{
    .panel = {"ph1_panel_tool_1.png", "ph4_panel_tool_2.png", "ph1_panel_tool_3.png", "ph1_panel_tool_4.png"},
    .first_aim = Aim{.from = {220, 102}, .to = {456, 510}, .delay = 0.3s},
    .screws = {.tip = {150, 20}, .ring = {0.5f, 0.4f}, .stays_held = true},
    .open_view_at = {508, 386},
};

// The target is only 10 by 10, while the ring sits 11 across and 6 up from its point {319, 484}.
// Small shifts of the board picture therefore matter, and ring, target and hand end need to follow
// it.
const ZoomValues kView{
    .magnifier = {.ring = {.at = {330, 490}, .pulse = {0.45f, 0.55f}},
                  .target = {319, 484, 10, 10},
                  .hand = {.from = {735, 114}, .to = {307, 501}, .delay = 0.5s}},
    .board = "ph4_zoom_magni.png",
    .board_at = {584, 310},
};

// clang-format off
const ZoomScrewValues kScrews{
    .screws = {
        {.hole = {355, 533}, .arrow = {355, 531}, .loose = {355, 535}, .burst = {355, 533},
         .hand = {{85, 624}, {364, 520}},
         .path = {{352, 508}, {352, 508}, {363, 511}, {363, 511}, {373, 515}, {378, 534}, {365, 554},
                  {347, 554}, {335, 550}, {331, 538}, {336, 523}, {344, 513}, {352, 509}, {361, 510}}},
        {.hole = {435, 534}, .arrow = {435, 536}, .loose = {436, 533}, .burst = {435, 534},
         .hand = {{100, 634}, {448, 515}},
         .path = {{413, 527}, {423, 514}, {448, 515}, {455, 525}, {455, 542}, {446, 554},
                  {433, 556}, {417, 553}, {415, 537}, {416, 525}, {425, 516}}},
        {.hole = {357, 474}, .arrow = {360, 474}, .loose = {357, 476}, .burst = {357, 474},
         .hand = {{100, 627}, {369, 469}},
         .path = {{336, 476}, {335, 469}, {339, 462}, {346, 455}, {356, 451}, {364, 451}, {373, 454}, {380, 467},
                  {380, 480}, {374, 490}, {363, 494}, {348, 494}, {344, 488}, {340, 479}, {338, 471}, {343, 459}}},
        {.hole = {434, 469}, .arrow = {433, 469}, .loose = {434, 467}, .burst = {434, 469},
         .hand = {{100, 641}, {446, 464}},
         .path = {{414, 484}, {410, 477}, {410, 462}, {417, 451}, {435, 445}, {449, 452}, {455, 462}, {456, 477},
                  {453, 485}, {446, 489}, {438, 492}, {429, 492}, {419, 490}, {415, 483}, {412, 477}, {410, 469},
                  {410, 459}, {418, 451}}},
    },
    .logged_screws = 3,
    .last = {.lock = 2.5s, .returns_input = false},
    .tray = {.aims = {{{82, 305}, {384, 511}, 1.5s}, {{125, 314}, {448, 515}},
                      {{97, 283}, {376, 453}}, {{147, 282}, {452, 453}}}},
    .tighten_hand = {.from = {86, 624}, .to = {377, 517}, .delay = 0.5s, .waits_in_sight = true},
    .pulses_after_refit = true,
};
// clang-format on

const SwapValues kSwap{
    .old_part = "ph4_move_Old_smps.png",
    .bay = {526, 506},
    .departure = {.burst = {434, 469}},
    .icon = "ph4_panel_tool_2.png",
    .new_part = "ph4_move_tool_2.png",
    .ready_after = 3.65s,
    .pulse_after_release = {0.9f, 1},
    .arrow = {405, 560},
    .drop_at = {409, 503},
    .fitting = Exchange{.installed = "ph4_move_new_smps.png", .icon_after = 0.5s},
};

}  // namespace

// The Level base is complete before tower_ receives *this, but the rest of the object is not. The
// tables have static storage, so they outlive the level, whether or not the kit keeps references
// to them.
Phase_4::Phase_4() : Level(kFrame), tower_(*this, kTower), view_(tower_, kView), swap_(view_, kScrews, kSwap) {}

}  // namespace tavrello
