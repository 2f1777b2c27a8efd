/*
 * Plays a new installation from level 1 to 12, then restarts the game and looks for each level's
 * card in the selection. Each pace runs the same test with its own setup and walkthrough radius.
 * Only the first level is entered directly; the next button leads on from there.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

struct Pace {
  const char* name;
  Setup setup;
  float radius;
};

class Campaign : public testing::TestWithParam<Pace> {};

// A failed ASSERT leaves only this function, so the caller needs ASSERT_NO_FATAL_FAILURE to stop
// as well.
void play_every_level(Game& game, float radius) {
  game.go_to_level(1);
  for (int level = 1; level <= 12; ++level) {
    for (const Move& move : walkthrough(level, radius)) {
      // Checked before every move, so the last move has to be the one that completes the level.
      ASSERT_FALSE(game.has_stored(level)) << "level " << level << " before " << move.name;
      move.play(game);
    }
    ASSERT_TRUE(game.has_stored(level)) << "level " << level;
    game.wait(4s);
    ASSERT_TRUE(game.sees("img_levels_completed_" + std::to_string(level) + ".png"));
    game.tap(kNextButton);
    game.wait(2.1s);
  }
}

TEST_P(Campaign, ANewInstallationIsPlayedThroughAndRemembersIt) {
  Game game(GetParam().setup);
  ASSERT_NO_FATAL_FAILURE(play_every_level(game, GetParam().radius));
  EXPECT_TRUE(game.sees("ls_bg.png")) << "after the last level comes the level selection";

  game.restart();
  game.go_to_level_selection();
  for (int level = 1; level <= 12; ++level) {
    const auto card = game.sight_near("img_levelselection" + std::to_string(level) + ".png", {512, 384});
    EXPECT_TRUE(card && card->opacity == kOpaque) << "level " << level;
    // Dragging 200 to the left brings the next card to the middle, where the next turn looks for
    // it.
    game.drag({600, 384}, {400, 384});
    game.wait(1.1s);
  }
  EXPECT_THAT(game.log.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(At, Campaign,
                         testing::Values(Pace{"SixtyFramesASecond", {}, 40},
                                         Pace{"FifteenFramesASecond", {.frames_a_second = 15}, 60},
                                         Pace{"TwoHundredAndFortyFramesASecond", {.frames_a_second = 240}, 20},
                                         Pace{"AnotherWindowSize", {.window = {700, 620}}, 30}),
                         [](const auto& pace) { return pace.param.name; });

}  // namespace
}  // namespace support
