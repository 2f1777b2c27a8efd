#include "levels/level_09/phase_9_soldering_part_3.h"

namespace tavrello {
namespace {

const ZoomValues kView{
    .magnifier = {.ring = {.at = {503, 385}, .pulse = {0.5f, 0.6f}},
                  .target = {501, 383, 30, 30},
                  .hand = {.from = {795, 100}, .to = {586, 365}, .delay = 1.2s}},
    .board = "ph9_Step_00.png",
    .board_at = {584, 300},
};

constexpr Vec2 kRing{492, 485};

// Each joint: its ring, the wire's stroke, the iron's stroke, the result.
const SolderingValues kSoldering{
    .joints = {{kRing, {{513, 518}, {513, 538}}, {{411, 614}, {411, 634}}, "ph9_Step_01.png"},
               {kRing, {{540, 521}, {565, 542}}, {{431, 612}, {431, 632}}, "ph9_Step_02.png", 0.1s},
               {kRing, {{565, 522}, {565, 542}}, {{457, 615}, {457, 635}}, "ph9_Step_03.png", 0.1s}},
    .wire_target = {490, 435, 60, 110},  // tall enough for a wire held on the ring
    .iron_target = {473, 477, 60, 60},
    .icons_pulse = false,
};

}  // namespace

phase_9_soldering_part_3::phase_9_soldering_part_3()
    : Level({.number = 9}), tower_(*this, kSolderingTower), view_(tower_, kView), soldering_(view_, kSoldering) {}

}  // namespace tavrello
