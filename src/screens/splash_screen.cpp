/*
 * The scene change hangs on a one-shot timer of the splash itself, which overrides no input
 * handler.
 */
#include "screens/splash_screen.h"

#include "app/design_space.h"

namespace tavrello {

SplashScreen::SplashScreen() {
  add_sprite(*this, "Splash_Screen.png", {.at = kScreenCentre});
  schedule_once("RedirectHome", 3s, RedirectHome);
}

void SplashScreen::RedirectHome() { director().replace_scene(home_scene); }

}  // namespace tavrello
