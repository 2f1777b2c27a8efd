/*
 * Lists two solder joints and gives them to the soldering step behind the zoom view. Each joint
 * has its own ring and strokes, but both share one wire target and one iron target.
 */
#include "levels/level_07/phase_7_soldering_1.h"

namespace tavrello {
namespace {

const ZoomValues kView{
    .magnifier = {.ring = {.at = {398, 296}, .pulse = {0.5f, 0.6f}},
                  .target = {398, 295, 10, 10},
                  .hand = {.from = {793, 116}, .to = {399, 291}, .delay = 1s}},
    .board = "ph7_brake_magnifier.png",
    .board_at = {584, 300},
};

// Each joint: its ring, the wire's stroke, the iron's stroke, the result.
const SolderingValues kSoldering{
    .joints = {{{538, 410}, {{594, 423}, {569, 417}}, {{478, 509}, {462, 509}}, "ph7_part_1.png"},
               {{531, 424}, {{583, 440}, {564, 422}}, {{467, 521}, {460, 515}}, "ph7_part_2.png"}},
    .result = Result::bead,
    .wire_target = {531, 409, 60, 60},
    .iron_target = {531, 409, 60, 60},
    .ring = {0.5f, 0.4f},
    .iron_pulse_after_release = {0.7f, 0.6f},
    .wire_pulses_early = true,
};

}  // namespace

// The first wire stroke, {594, 423} to {569, 417}, moves 25 across and 6 down; the second has its
// own direction.
phase_7_soldering_1::phase_7_soldering_1()
    : Level({.number = 7}), tower_(*this, kSolderingTower), view_(tower_, kView), soldering_(view_, kSoldering) {}

}  // namespace tavrello
