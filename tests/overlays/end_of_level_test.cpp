/*
 * Finishes level 10 and checks what follows: which button of the end panel answers and when, and
 * on which days the host is asked for a review.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kReplayButton{515, 186};

TEST(EndPanel, EachButtonAnswersOnlyAfterTheLevelThoughBeforeThePanelShowsAndBackDoesNothing) {
  const std::vector<std::pair<Vec2, std::string>> buttons{
      {{386, 172}, "ls_bg.png"}, {kReplayButton, "keyboard_CPU_front.png"}, {kNextButton, "ph11_panel_Tool_2.png"}};
  for (const auto& [button, picture] : buttons) {
    LevelGame game(10);
    game.tap(button);
    game.press_back();
    ASSERT_TRUE(game.finish());
    ASSERT_FALSE(game.sees("img_levels_completed_10.png"));
    game.press_back();
    // The panel's picture is not up yet, but its buttons already work. The replay tap right after
    // must be ignored, so one button sound is expected in all; the taps before the end were silent
    // too.
    game.tap(button);
    game.tap(kReplayButton);
    game.wait(2s);
    EXPECT_EQ(game.heard(kButtonSound), 1);
    EXPECT_TRUE(game.sees(picture)) << picture;
    EXPECT_FALSE(game.has_ended());
  }
}

TEST(ReviewPrompt, IsAskedForOncePerDayOfTheMonth) {
  LevelGame game(10);
  const auto calls_on = [&](int month, int day) {
    game.host.set_date(month, day);
    game.host.calls.clear();
    game.restart();
    game.go_to_level(10);
    for (const Move& move : walkthrough(10)) move.play(game);
    return game.host.calls;
  };
  EXPECT_THAT(calls_on(3, 14), ElementsAre("init review", "show review"));
  EXPECT_THAT(calls_on(3, 14), IsEmpty());
  // Only the day of the month is stored, so 14 April counts as already asked after 14 March. The
  // stored value survives restart().
  EXPECT_THAT(calls_on(4, 14), IsEmpty());
  EXPECT_THAT(calls_on(4, 15), ElementsAre("init review", "show review"));
  EXPECT_THAT(game.folder.read("progress.ini"), testing::HasSubstr("display_rate_popup=15\n"));
}

}  // namespace
}  // namespace support
