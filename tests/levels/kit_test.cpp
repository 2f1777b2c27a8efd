/*
 * Plays whole levels by the scripted moves that walkthrough() returns, with LevelGame as game,
 * finger, clock and recorder of sounds, log and stored progress. A test usually runs the script up
 * to a named move, departs from it there, and then checks pictures, sounds or log lines. The
 * parameterised tests repeat one scenario on levels 1 to 12, and the others pick the levels where
 * a rule differs. Recorded sounds pile up, so tests clear them just before the step they judge.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class EveryLevel : public testing::TestWithParam<int> {};

// Every move that picks something up is first done badly: the drag ends only 20 points left and 30
// below its start. After 0.9 s the tool must be back, because the proper move.play() that follows
// picks it at the same place. The single extra tap sound proves that the failed drag did pick it.
TEST_P(EveryLevel, WhateverIsLetGoShortReturnsWithTheHandAndCanBeTakenAgain) {
  LevelGame game(GetParam());
  for (const Move& move : walkthrough(GetParam())) {
    if (move.picks_at) {
      const int taps = game.heard(kTapSound);
      game.drag(*move.picks_at, *move.picks_at + Vec2{-20, -30});
      game.wait(0.9s);
      EXPECT_EQ(game.heard(kTapSound), taps + 1) << move.name;
      EXPECT_TRUE(game.sees_within(2.5s, kHand)) << move.name;
    }
    move.play(game);
  }
  EXPECT_TRUE(game.has_stored(GetParam()));
}

TEST_P(EveryLevel, ThePowerButtonAnswersOnceAndTheEndKeepsItsTimes) {
  const int level = GetParam();
  // Time from the power press until the level is stored. The checks below bracket it within 0.1 s:
  // on level 1 nothing is stored at 1.3 s and the level is stored at 1.4 s.
  const Seconds complete = level == 1 || level == 5 ? 1.4s : level >= 11 ? 2.5s : 1.5s;
  const Seconds panel = level == 12 ? 2s : 3s;
  LevelGame game(level);
  game.tap(kPowerButton);
  game.play_until("power");
  game.audio.played.clear();

  game.tap(kPowerButton);
  game.wait(complete - 0.1s);
  EXPECT_FALSE(game.has_stored(level));
  game.wait(0.1s);
  EXPECT_TRUE(game.has_stored(level));
  EXPECT_FALSE(game.sees("img_btnshare.png"));
  // A further press must add no sound: the exact list below has room for one tap sound only.
  game.tap(kPowerButton);
  game.wait(panel - 0.2s);
  EXPECT_THAT(game.audio.played, ElementsAre(kTapSound, kSparkleSound, kFanfare));
  game.wait(0.2s);
  EXPECT_EQ(game.audio.played.back(), "PopUp Window Entry.mp3");
}

// Range leaves out its upper end, so the levels are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::Range(1, 13), testing::PrintToStringParamName());

TEST(Tower, TurnsOnlyForATapInsideItsAreaAndDimToolsAreSilent) {
  LevelGame game(1);
  // The first four points lie just outside the left, right, lower and upper edges. The later tap
  // at (427, 308) is only two points inside the lower left corner, so the pair of checks pins the
  // area closely.
  for (const Vec2 miss :
       {Vec2{425, 400}, {577, 400}, {500, 306}, {500, 458}, kScrewdriverSlot, {446, 127}, kMagnifierSlot}) {
    game.tap(miss);
  }
  EXPECT_THAT(game.audio.played, IsEmpty());
  game.tap({427, 308});
  EXPECT_THAT(game.audio.played, ElementsAre(kSparkleSound, kTapSound));
  EXPECT_EQ(game.sights("screew_back.png").size(), 4);
}

TEST(Tower, EachLevelOffersItsOwnFirstHints) {
  const std::set<int> with_first_hand{1, 4, 5, 7, 8, 9};
  for (int level = 1; level <= 9; ++level) {
    LevelGame game(level);
    EXPECT_EQ(game.sees("click here.png"), level <= 3) << level;
    game.play_until("seat 1");
    EXPECT_EQ(game.sees_within(2s, kHand), with_first_hand.contains(level)) << level;
  }
}

TEST(CaseScrews, OnlyTheCurrentScrewSeatsAndItsCircleMayBeMadeInSeveralTouches) {
  LevelGame game(1);
  game.play_until("seat 1");
  game.press(kScrewdriverSlot);
  // The third screw is not due yet, so the green ring has to stay at the first one and no turning
  // arrow may appear.
  game.slide_to(screwdriver_on(kCaseScrews[2]));
  EXPECT_EQ(game.sight_near(kRing, kCaseScrews[0]).value().tint, (Colour{0, 255, 0}));
  EXPECT_FALSE(game.sees(kTurningArrow));

  game.slide_to(screwdriver_on(kCaseScrews[0]));
  game.lift();
  game.wait(1.5s);
  EXPECT_TRUE(game.sees(kTurningArrow) && game.sight_near("common_cloud.png", {256, 639}));
  EXPECT_FALSE(game.sees(kScrewdriver) || game.sees(kRing));

  // Part of the circle is made in one touch and the rest in another; progress must survive the
  // lift between them.
  game.circle(kCaseScrews[0], 40, 0.4f);
  game.lift();
  game.circle_until_a_sound(kCaseScrews[0], 40);
  game.wait(0.4s);
  EXPECT_TRUE(game.sight_near("screw_Remove.png", {300, 244}));
  EXPECT_FALSE(game.sight_near("screew_back.png", kCaseScrews[0]) || game.sees("common_cloud.png"));
  EXPECT_EQ(game.log.debug.back(), "inetersect val_incremnt.. 16 ");
}

// The square that hangs from the finger is smaller on level 1's third screw.
TEST(CaseScrews, TheFingerMeetsACheckpointWithTheSquareOfItsLevelAndScrew) {
  struct Case {
    int level;
    std::size_t screw;
    Vec2 checkpoint;
    bool hits;
  };
  for (const auto& [level, screw, checkpoint, hits] :
       {Case{1, 1, {416, 553}, true}, Case{1, 3, {409, 222}, false}, Case{2, 3, {409, 222}, true}}) {
    LevelGame game(level);
    game.play_until("unscrew " + std::to_string(screw));
    game.log.debug.clear();
    game.press({150, 400});
    // The finger stops 23 points short on both axes, for example at (386, 199) for the checkpoint
    // (409, 222). Only the square hanging from it can bridge that gap, which level 1's smaller one
    // on the third screw does not.
    game.jump_to(checkpoint - Vec2{23, 23});
    EXPECT_EQ(game.log.debug.size(), hits ? 1 : 0) << level << ' ' << screw;
  }
}

// For one of these pauses the second screw's lock inherits the first one's deadline and ends before the next is due.
TEST(CaseScrews, AFinishedScrewCannotFinishAgain) {
  for (Seconds pause = 0s; pause < 1.5s; pause += 0.1s) {
    LevelGame game(2);
    game.play_until("seat 2");
    game.press(kScrewdriverSlot);
    game.jump_to(screwdriver_on(kCaseScrews[1]));
    game.wait(pause);
    game.circle_until_a_sound(kCaseScrews[1], 40);
    // The finger keeps reporting after the second screw is out. A screw that finished again would
    // add a third putdown sound to the two expected.
    for (int report = 0; report < 60; ++report) game.jump_to({10, 10});
    game.lift();
    EXPECT_EQ(game.heard("putdown.mp3"), 2);
    EXPECT_TRUE(game.finish()) << pause.count();
  }
}

TEST(Tool, AnIconThatIsOutOfItsSlotCannotBePicked) {
  // Each move is one for which the tool has already left its slot, so a tap on the empty place
  // must be silent.
  const std::vector<std::tuple<int, std::string, Vec2>> slots{
      {1, "unscrew 1", kScrewdriverSlot},
      {3, "loosen 1", kUpperFrame},
      {7, "iron 1", kWire},
  };
  for (const auto& [level, move, slot] : slots) {
    LevelGame game(level);
    game.play_until(move);
    game.audio.played.clear();
    game.tap(slot);
    EXPECT_THAT(game.audio.played, IsEmpty()) << level;
  }
}

TEST(PowerPress, KeepsTheOverlaySilentThoughAnOlderLockIsAboutToEnd) {
  LevelGame game(6);
  game.play_until("tighten 2");
  game.start_next();
  ASSERT_TRUE(game.sees_within(3s, "ph1_pc_off_btn.png"));
  // Share is tapped over and over until the fanfare, so some tap falls on the moment when the lock
  // left by the last screw ends. The loop relies on game time passing with the taps.
  for (game.tap(kPowerButton); game.heard(kFanfare) == 0;) game.tap(kShareButton);
  EXPECT_EQ(game.heard(kButtonSound), 0);
}

TEST(TouchLog, EachLevelWritesItsOwnLines) {
  const std::vector<std::pair<int, std::string>> lines{
      {1, "Vec2(POSITION_X*40, POSITION_Y*300);"},
      {2, "point_dirt_bottom[2]=Vec2(POSITION_X*40, POSITION_Y*300);"},
      {3, "point_rotate_second_zoom[2]=Vec2(POSITION_X*40, POSITION_Y*300);"},
      {6, "point_dirt_bottom[ ]=Vec2(POSITION_X*40, POSITION_Y*300);"}};
  for (const auto& [level, line] : lines) {
    LevelGame game(level);
    game.tap({0, 0});
    game.tap({40, 300});
    EXPECT_THAT(game.log.debug, Contains(line));
  }
}

}  // namespace
}  // namespace support
