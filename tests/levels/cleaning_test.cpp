/*
 * Plays the two cleaning levels through a LevelGame, which carries out the known moves up to a
 * named one and leaves the game there for the test to act by hand. What happened is judged by the
 * pictures in sight, the sounds played or stopped and the counter lines in the debug log. Logs and
 * sound lists are cleared just before the part under test, since the moves leading up to it fill
 * them as well.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDustyModule = "ph1_zoom_ram_dust_use.png";
constexpr const char* kDraggedEraser = "ph1_zoom_eraser_move.png";

TEST(Memory, TheEraserDoesNothingBeforeTheViewHasOpened) {
  LevelGame game(1);
  game.play_until("magnify");
  game.audio.played.clear();
  game.drag(kEraser, {500, 435});
  EXPECT_THAT(game.audio.played, IsEmpty());
}

TEST(Memory, RubbingGoesOnWhereItStoppedAndItsSoundIsPacedAndCut) {
  LevelGame game(1);
  game.play_until("rub 1");
  EXPECT_TRUE(game.sees(kDustyModule) && game.sees("p1_hint_ram.png"));
  // One stand is in sight while the first module is being cleaned and two once it is done.
  EXPECT_EQ(game.sights("ph1_zoom_stand_ram.png").size(), 1);

  game.audio.played.clear();
  game.start_next();
  EXPECT_EQ(game.heard("cotton rub.mp3"), 2) << "for more than half a second of rubbing";
  EXPECT_THAT(game.audio.stopped, ElementsAre("cotton rub.mp3"));
  EXPECT_EQ(game.log.debug.back(), "count_point   23");
  EXPECT_FALSE(game.sees(kDustyModule) || game.sees("p1_hint_ram.png"));
  EXPECT_EQ(game.sights("ph1_zoom_stand_ram.png").size(), 2);
}

TEST(Memory, AFingerLiftedInsideTheSecondModulesLockSendsTheEraserHome) {
  LevelGame game(1);
  game.play_until("rub 2");
  game.press(kEraser);
  // The finger reaches the module while touches are locked, so the module stays dusty. The lift
  // comes inside the lock too and must still be noticed, or the eraser would hang where it was
  // left.
  game.jump_to({548, 426});
  ASSERT_TRUE(game.sees(kDustyModule));
  game.lift();
  game.wait(1s);
  EXPECT_FALSE(game.sees(kDraggedEraser));
  EXPECT_TRUE(game.sees_pulsing("ph1_zoom_panelEraser.png", kEraser));
  // The level can still be completed after the interruption.
  EXPECT_TRUE(game.finish());
}

// Starts with the finger already down on the blower, so a test's first jump_to() moves it. The
// debug log is emptied before that and then holds one line for each point cleared.
struct Dust : testing::Test, LevelGame {
  Dust() : LevelGame(2) {
    play_until("blow the top");
    log.debug.clear();
    press({446, 127});
  }

  int dust() { return opacity_at("ph2_system_Dust.png", {485, 378}); }
};

TEST_F(Dust, OneMoveClearsOnePointAndTheDustThinsInSteps) {
  std::vector<std::pair<std::size_t, int>> steps;
  int last = dust();
  for (const float y : {400.0f, 280.0f, 170.0f}) {
    for (int x = 340; x < 900; x += 10) {
      jump_to({static_cast<float>(x), y});
      wait(0.45s);
      // exchange() stores the new opacity in `last` and returns the previous one. A difference is
      // noted with the number of points cleared so far.
      if (std::exchange(last, dust()) != dust()) steps.emplace_back(log.debug.size(), last);
    }
  }
  using Step = std::pair<std::size_t, int>;
  // 168 moves clear 78 points. The first change comes with the tenth, to 240, and the final -1
  // stands for a dust picture that is no longer there.
  EXPECT_THAT(steps, ElementsAre(Step{10, 240}, Step{20, 220}, Step{39, 180}, Step{61, 130}, Step{70, 90}, Step{75, 40},
                                 Step{78, -1}));
}

TEST_F(Dust, TheLastPointSendsTheBlowerHomeForGoodAndLetsTheCaseClose) {
  for (const float y : {400.0f, 280.0f, 170.0f}) {
    for (int x = 340; x < 900; x += 10) jump_to({static_cast<float>(x), y});
  }
  ASSERT_EQ(log.debug.back(), "count_point_dirt   78");
  EXPECT_THAT(audio.stopped, ElementsAre("blower.mp3"));
  // The blower has to go home while the finger is still down; the lift afterwards must not bring
  // it or the helping hand back.
  wait(1.1s);
  lift();
  EXPECT_FALSE(sees_within(2.5s, kHand));
  EXPECT_EQ(opacity_at("ph2_panel_tool_2.png", {446, 127}), kGreyed);
  EXPECT_FALSE(sees_pulsing("ph2_panel_tool_2.png", {446, 127}));
  EXPECT_FALSE(sees("ph2_move_tool_2.png"));

  audio.played.clear();
  // The tool is used up, so pressing it again makes no sound.
  tap({446, 127});
  EXPECT_THAT(audio.played, IsEmpty());
  EXPECT_TRUE(sight_near(kRing, {523, 422}));
  tap(kComputer);
  EXPECT_THAT(audio.played, ElementsAre(kSparkleSound, kTapSound));
  EXPECT_TRUE(sees("ph1_pc_off_btn.png") && sees("ph1_computer_last.png"));
}

TEST_F(Dust, TheBlowerSoundsAtMostEverySevenAndAHalfSecondsAndStopsOnRelease) {
  circle({100, 200}, 20, 7.3f);
  // 7.3 seconds of blowing are still inside the pause of 7.5; the next 0.4 bring it to 7.7 and the
  // second sound.
  EXPECT_EQ(heard("blower.mp3"), 1);
  EXPECT_TRUE(sees("particle_streak.png"));
  circle({100, 200}, 20, 0.4f);
  EXPECT_EQ(heard("blower.mp3"), 2);
  lift();
  EXPECT_THAT(audio.stopped, ElementsAre("blower.mp3"));
  wait(0.6s);
  EXPECT_FALSE(sees("particle_streak.png"));

  tap(kComputer);
  EXPECT_EQ(dust(), kOpaque) << "a dusty case does not close";
}

}  // namespace
}  // namespace support
