/*
 * Solders one spot in three passes, each with its own result picture. The wire starts 17 further
 * right each time, at x 563, 580 and 597, and every stroke is 20 long.
 */
#include "levels/level_08/phase_8_soldering_part_2.h"

namespace tavrello {
namespace {

const ZoomValues kView{
    .magnifier = {.ring = {.at = {424, 376}, .pulse = {0.5f, 0.6f}},
                  .target = {424, 376, 10, 10},
                  .hand = {.from = {795, 100}, .to = {409, 370}, .delay = 1.2s}},
    .board = "ph8_Step_00.png",
    .board_at = {584, 300},
};

// Shared by all three joints, so one edit moves the ring for each pass; it must be defined above
// the table.
constexpr Vec2 kRing{535, 411};

// Each joint: its ring, the wire's stroke, the iron's stroke, the result.
const SolderingValues kSoldering{
    .joints = {{kRing, {{563, 445}, {563, 465}}, {{466, 539}, {466, 559}}, "ph8_Step_01.png"},
               {kRing, {{580, 444}, {580, 464}}, {{475, 537}, {475, 557}}, "ph8_Step_02.png"},
               {kRing, {{597, 446}, {597, 466}}, {{490, 538}, {490, 558}}, "ph8_Step_03.png"}},
    .wire_target = {541, 409, 60, 60},
    .iron_target = {541, 409, 60, 60},
};

}  // namespace

phase_8_soldering_part_2::phase_8_soldering_part_2()
    : Level({.number = 8}), tower_(*this, kSolderingTower), view_(tower_, kView), soldering_(view_, kSoldering) {}

}  // namespace tavrello
