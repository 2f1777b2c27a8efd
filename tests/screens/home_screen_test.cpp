/*
 * Drives the real game by touches and checks the home screen through its pictures, sounds and host
 * calls. The fixture is itself a Game, so a test calls tap() or sight_near() directly, on a fresh
 * launch that go_home() has brought past the splash. Points are in layout space, which is wider
 * than 1024.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMusicSwitch{883, 428};
constexpr Vec2 kMoreApps{884, 177};
// The 1280 pixel window shows layout x from -128 to 1152, so -29 is on the screen, at pixel 99.
constexpr Vec2 kHomeButton{-29, 704};

struct HomeScreen : testing::Test, Game {
  HomeScreen() { go_home(); }
};

TEST_F(HomeScreen, EverythingArrivesInItsPlaceAndTheMusicPlays) {
  const std::vector<std::pair<std::string, Vec2>> places{
      {"img_btn_Play.png", {403, 323}},        {"img_btn_Sound_On.png", kMusicSwitch},
      {"img_btn_moreapp.png", kMoreApps},      {"home_character_girl.png", {258, 202}},
      {"home_play_system_PC.png", {470, 269}}, {"Game_Title.png", {518, 570}},
      {"home_title_boy.png", {365, 668}}};
  for (const auto& [picture, at] : places) EXPECT_TRUE(sight_near(picture, at)) << picture;
  EXPECT_EQ(audio.music, "Bg_music.mp3");
  EXPECT_EQ(audio.volume, 0.5f);
}

TEST_F(HomeScreen, TheMusicSwitchLastsForTheRunAndIgnoresASecondTapDuringItsPulse) {
  tap(kMusicSwitch);
  // Were this tap counted too, the music would be back on.
  tap(kMusicSwitch);
  EXPECT_EQ(audio.volume, 0);
  go_to_level_selection();
  tap(kHomeButton);
  wait(3s);
  EXPECT_TRUE(sees("img_btn_Sound_Off.png"));
  EXPECT_EQ(audio.volume, 0);

  restart();
  go_home();
  // The recorder outlives the restart with its 0, so this 0.5 has to come from the new launch.
  EXPECT_EQ(audio.volume, 0.5f);
}

TEST_F(HomeScreen, MoreAppsCallsTheHostIfItCanAndThenTapsRestForTwoSeconds) {
  tap(kMoreApps);
  wait(1.8s);
  // This begins 1.85 s after the first tap and is ignored; the third begins at 2.2 s and counts.
  tap(kMoreApps);
  EXPECT_THAT(host.calls, ElementsAre("com/vxq/tavrellobench/AppActivity.OpenUrl()V "));

  wait(0.3s);
  host.has_activity = false;
  tap(kMoreApps);
  EXPECT_EQ(heard(kButtonSound), 2);
  EXPECT_EQ(host.calls.size(), 1);
}

TEST_F(HomeScreen, TheTitleBouncesSilently) {
  tap({518, 570});
  wait(0.15s);
  EXPECT_GT(sights("home_title_boy.png").at(0).scale, 1.25f);
  EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(HomeScreen, ADragLeavesTheEyelidsOnTheBoysFace) {
  drag({100, 100}, {200, 40});
  ASSERT_TRUE(sees_within(4s, "character_01_eyeBlink.png"));
  EXPECT_TRUE(sight_near("character_01_eyeBlink.png", sights("home_title_boy.png").at(0).centre, 45));
  EXPECT_THAT(log.debug, testing::Contains("Vec2(POSITION_X*200, POSITION_Y*40);"));
}

TEST_F(HomeScreen, BackEndsTheGameHereAndNowhereElse) {
  tap({403, 323});
  press_back();
  wait(6s);
  ASSERT_TRUE(sees("ls_bg.png"));
  press_back();
  EXPECT_FALSE(has_ended());

  tap(kHomeButton);
  wait(2.1s);
  press_back();
  EXPECT_TRUE(has_ended());
}

}  // namespace
}  // namespace support
