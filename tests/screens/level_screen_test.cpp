/*
 * Checks the level selection: which cards are open, how swipes and arrows turn the pages, and when
 * touches are ignored. Selection launches a Game, if wanted with stored progress, goes to the
 * screen and empties the list of played sounds, so that a test hears only its own. Calling page()
 * lets 1.1 s pass, which also outlasts the rest after a turn.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCard{512, 384};
constexpr Vec2 kForward{967, 384};
constexpr Vec2 kBack{60, 384};

struct Selection : Game {
  explicit Selection(const std::string& progress = "") : Game({.progress = progress}) {
    go_to_level_selection();
    audio.played.clear();
  }

  static std::string card(int level) { return "img_levelselection" + std::to_string(level) + ".png"; }

  // Once the pages have come to rest.
  int page() {
    wait(1.1s);
    for (int level = 1; level <= 12; ++level) {
      if (sight_near(card(level), kCard)) return level;
    }
    // No card lies within 3 points of the middle.
    return 0;
  }
};

TEST(LevelSelection, ACardIsOpenExactlyWhenTheLevelBeforeItIsStoredAsOne) {
  Selection game("level_3_complete=1\nlevel_5_complete=2\nlevel_11_complete=1\nlevel_12_complete=1\n");
  std::vector<int> open;
  for (int level = 1; level <= 12; ++level) {
    ASSERT_EQ(game.page(), level);
    if (game.opacity_at(Selection::card(level), kCard) == kOpaque) open.push_back(level);
    game.tap(kForward);
  }
  // Level 1 has none before it, 4 follows 3 and 12 follows 11; 6 stays locked because level 5 is
  // stored as 2.
  EXPECT_THAT(open, ElementsAre(1, 4, 12));
  EXPECT_EQ(game.page(), 12);
  EXPECT_EQ(game.opacity_at("LS_arrow.png", kForward), kGreyed);
}

TEST(LevelSelection, OneSwipeTurnsOnePageAndTouchesAreIgnoredMeanwhile) {
  Selection game;
  game.drag({400, 60}, {800, 60});
  EXPECT_EQ(game.page(), 1) << "there is none before the first";
  game.drag({600, 60}, {540, 60});
  EXPECT_EQ(game.page(), 1) << "too short";
  // 1200 points make 241 reports, about two seconds of sliding, and still only one turn.
  game.drag({1100, 60}, {-100, 60});
  EXPECT_EQ(game.page(), 2);
  game.tap(kForward);
  game.tap(kForward);
  EXPECT_EQ(game.page(), 3);
  game.tap(kBack);
  EXPECT_EQ(game.page(), 2);
  // 70 points are enough where 60 were not.
  game.drag({400, 60}, {470, 60});
  EXPECT_EQ(game.page(), 1);
}

TEST(LevelSelection, ThePagesRestForASecondAfterATurnAndAfterEachSwipePastAnEnd) {
  Selection game;
  game.press({400, 60});
  game.slide_to({470, 60});
  game.wait(1s);
  game.slide_to({560, 60});  // the same finger, past the first page once more
  game.lift();
  game.wait(0.7s);
  // Almost 2 s after the first swipe but under 0.9 s after the second, which began a new rest.
  game.tap(kForward);
  EXPECT_EQ(game.page(), 1) << "resting after a swipe past the first page";

  game.tap(kForward);
  game.wait(0.8s);
  game.tap(kForward);
  EXPECT_EQ(game.page(), 2) << "resting after a turn";

  game.tap(kForward);
  game.wait(0.3s);
  game.press({600, 60});
  game.wait(1s);
  game.slide_to({300, 60});
  game.lift();
  EXPECT_EQ(game.page(), 3) << "a touch begun while the pages moved";
}

TEST(LevelSelection, LockedCardsAndDimmedArrowsDoNothing) {
  Selection game;
  game.tap(kBack);
  game.drag({600, 60}, {400, 60});
  ASSERT_EQ(game.page(), 2);
  game.tap(kCard);
  EXPECT_EQ(game.page(), 2);
  EXPECT_THAT(game.audio.played, ElementsAre());
}

TEST(LevelSelection, APickIsTheOnlyOneEvenAsTheOpeningLockRunsOut) {
  Selection game;
  game.wait(6.6s);  // the screen is then 11.75 s old
  // Twenty taps of 0.05 s cover the second from 11.75 s to 12.75 s, yet each sound may be heard
  // only once.
  for (int tap = 0; tap < 20; ++tap) game.tap(kCard);
  EXPECT_THAT(game.audio.played, ElementsAre(kSparkleSound, "ok.mp3"));
  EXPECT_TRUE(game.sees_within(2s, "ph1_cpu_1.png"));
}

}  // namespace
}  // namespace support
