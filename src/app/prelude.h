#pragma once

// The engine's vocabulary, for every file of the game.

#include <chrono>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace tavrello {

using namespace engine;
using namespace std::chrono_literals;

// A thing that cannot be used yet, or any more, is shown at this opacity.
inline constexpr int kDimmed = 150;

}  // namespace tavrello
