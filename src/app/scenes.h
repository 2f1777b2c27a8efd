#pragma once

#include <memory>

#include "app/prelude.h"

namespace tavrello {

// How one scene asks for another without knowing its class; src/scenes.cpp has the answers.
Scene splash_scene();
Scene home_scene();
Scene level_selection_scene();
// Does nothing for a number that is no level's.
void start_level(int number, Transition transition);

// Gives a screen, an overlay or a level its two factories.
template <typename Self>
struct Creatable {
  static std::unique_ptr<Self> create() { return std::make_unique<Self>(); }

  static Scene createScene() {
    Scene scene = std::make_unique<Node>();
    scene->add(create());
    return scene;
  }
};

}  // namespace tavrello
