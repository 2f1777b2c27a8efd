#pragma once

#include "app/scenes.h"

namespace tavrello {

// One picture for three seconds, then the home screen.
class SplashScreen final : public Layer, public Creatable<SplashScreen> {
 public:
  SplashScreen();

 private:
  static void RedirectHome();
};

}  // namespace tavrello
