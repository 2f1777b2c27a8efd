/*
 * Launches the whole application in a Game and checks what follows from the frame's size, the
 * passing of time and the moves between foreground and background. The launch leaves what it
 * derives in the global `shared`, so a case reads it while its own Game is alive.
 */
#include <gmock/gmock.h>

#include "app/design_space.h"
#include "app/shared_state.h"
#include "support/game.h"

namespace support {
namespace {

using tavrello::shared;

TEST(GameApp, TheLaunchDerivesTheDeviceClassAndTheDesignSpaceFromTheFrame) {
  struct Case {
    Size frame;
    bool is_landscape;
    bool is_large_phone;
  };
  // A square frame counts as portrait: 800 by 800 gets the 768 by 1024 space.
  for (const Case& c : std::vector<Case>{{{1280, 768}, true, false},
                                         {{2208, 1242}, true, true},
                                         {{750, 1334}, false, true},
                                         {{1334, 751}, true, false},
                                         {{800, 800}, false, false}}) {
    SCOPED_TRACE(c.frame.centre() * 2);
    const Game game({.window = c.frame});
    EXPECT_EQ(director().window_size(), c.is_landscape ? (Size{1024, 768}) : (Size{768, 1024}));
    EXPECT_EQ((Vec2{shared.VXQ_I5_Width, shared.VXQ_I5_Height}), c.is_landscape ? (Vec2{44, 0}) : (Vec2{0, 44}));
    EXPECT_EQ(shared.VXQ_isIphone6, c.is_large_phone);
    EXPECT_EQ((Vec2{tavrello::POSITION_X(), tavrello::POSITION_Y()}), (Vec2{1, 1}));
  }
}

TEST(GameApp, TheSplashIgnoresInputAndLastsThreeSecondsInTheForeground) {
  Game game;
  game.press_back();
  game.wait(2s);
  game.application().onEnterBackground();
  game.wait(60s);
  game.application().onEnterForeground();
  // 2 + 0.9 make 2.9 seconds, because the 60 in the background do not count; the next 0.15 crosses
  // three.
  game.wait(0.9s);
  EXPECT_TRUE(game.sees("Splash_Screen.png"));
  game.wait(0.15s);
  EXPECT_TRUE(game.sees("Bg_Home_Screen.png"));
  EXPECT_FALSE(game.has_ended());
}

TEST(GameApp, PauseSilencesTheMusicAndResumeRestoresItOnlyIfItIsSwitchedOn) {
  Game game;
  game.go_home();
  game.application().onEnterBackground();
  EXPECT_EQ(game.audio.volume, 0);
  game.application().onEnterForeground();
  EXPECT_EQ(game.audio.volume, 1);

  // This tap switches the music off, so the return to the foreground has to leave the volume at 0.
  game.tap({883, 428});
  game.application().onEnterBackground();
  game.application().onEnterForeground();
  EXPECT_EQ(game.audio.volume, 0);
}

}  // namespace
}  // namespace support
