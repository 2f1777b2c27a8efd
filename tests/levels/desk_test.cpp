#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::IsEmpty;

struct DeskLevel {
  int level;
  const char* old_part;
  const char* plugged_in;
  const char* on_the_desk;
  const char* screen;
};

class Desk : public testing::TestWithParam<DeskLevel> {
 protected:
  LevelGame game{GetParam().level};
};

TEST_P(Desk, ShowsEachStepAndSwapsThePartInSilenceWithoutAHand) {
  game.play_until("unplug");
  EXPECT_TRUE(game.sees("ph11_cpu_back.png") && game.sees(GetParam().old_part));
  game.audio.played.clear();
  game.drag(kDeskSlot, kDeskSlot + Vec2{0, -30});
  game.play_next();
  EXPECT_THAT(game.audio.played, IsEmpty());
  EXPECT_FALSE(game.sees(GetParam().old_part) || game.sees_within(2s, kHand));

  game.play_next();
  EXPECT_TRUE(game.sees(GetParam().plugged_in));
  game.play_next();
  EXPECT_TRUE(game.sees("ph_11_cpu_front.png") && game.sees(GetParam().on_the_desk));
  EXPECT_FALSE(game.sees("ph11_cpu_back.png"));
  EXPECT_LT(game.sight_near(kRing, {661, 314}).value().scale, 0.36f);
  game.play_next();
  EXPECT_EQ(game.opacity_at(GetParam().screen, {419, 434}), kOpaque);
}

TEST_P(Desk, TheIconCannotBePickedAgainRightAfterThePlugIn) {
  game.play_until("plug in");
  game.press(kDeskSlot);
  game.jump_to(std::array<Vec2, 3>{{{449, 256}, {689, 244}, {594, 354}}}.at(GetParam().level - 10));
  game.audio.played.clear();
  game.tap(kDeskSlot);
  EXPECT_THAT(game.audio.played, IsEmpty());
  game.wait(0.3s);
  game.skip_move();
  EXPECT_TRUE(game.finish());
}

INSTANTIATE_TEST_SUITE_P(Level, Desk,
                         testing::Values(DeskLevel{10, "keyboard_CPU_backside.png", "keyboard_CPU_back_white.png",
                                                   "keyboard_CPU_frontNew_white.png",
                                                   "last_screen_keyboard_replace.png"},
                                         DeskLevel{11, "ph11_old_mouse_attach.png", "ph11_new_mouse_attach.png",
                                                   "new_mouse_cpu_front.png", "last_screen_mouse_replace.png"},
                                         DeskLevel{12, "ph12_cable_frontMonitor_set.png", "ph12_move_cable.png",
                                                   "ph12_move_cable.png", "ph1_system_on.png"}),
                         [](const auto& each) { return std::to_string(each.param.level); });

TEST(MonitorCable, ConnectsOnItsRingAtTheHandsEndAndByItsRightEdge) {
  for (const Vec2 finger : {Vec2{594, 354}, Vec2{595, 401}, Vec2{480, 270}}) {
    LevelGame game(12);
    game.play_until("plug in");
    game.press(kDeskSlot);
    game.jump_to(finger);
    EXPECT_TRUE(game.sight_near("ph12_move_cable.png", {543, 369})) << finger;
  }
}

}  // namespace
}  // namespace support
