/*
 * Starts the game and answers the platform's life cycle. Construction resets the shared state and
 * needs no director; launch and the later hooks do, as they record the frame, set up the director
 * and pause or resume it.
 */
#include "app/game_app.h"

#include <algorithm>

#include "app/design_space.h"
#include "app/scenes.h"
#include "app/shared_state.h"

namespace tavrello {
namespace {

constexpr float kWideOffset = 44;

bool is_large_phone(Size frame) {
  // The sides are sorted first, so 750 by 1334 matches as 1334 by 750.
  const Size lying{std::max(frame.width, frame.height), std::min(frame.width, frame.height)};
  return lying == Size{2208, 1242} || lying == Size{1334, 750};
}

}  // namespace

std::unique_ptr<Application> app_init() {
  log_debug("main: %s", __func__);
  return std::make_unique<GameApp>();
}

GameApp::GameApp() { shared = {}; }

SurfaceAttributes GameApp::onSurfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunch() {
  // Has to be read before the design resolution is set, after which window_size no longer gives
  // the frame.
  const Size frame = director().window_size();
  shared.Win_SizeX = frame.width;
  shared.Win_SizeY = frame.height;
  const bool is_landscape = shared.Win_SizeX > shared.Win_SizeY;

  shared.VXQ_isIphone6 = is_large_phone(frame);
  shared.VXQ_isIphone5 = true;
  (is_landscape ? shared.VXQ_I5_Width : shared.VXQ_I5_Height) = kWideOffset;

  director().set_frame_interval(1.0s / 60);
  director().set_design_resolution(is_landscape ? kDesignSize : Size{kDesignSize.height, kDesignSize.width});
  director().replace_scene(splash_scene);
  return true;
}

void GameApp::onEnterBackground() {
  director().pause();
  director().audio().set_music_volume(0);
}

void GameApp::onEnterForeground() {
  director().resume();
  // Music that the player switched off stays silent on return.
  if (shared.isBG_Sound) director().audio().set_music_volume(1);
}

}  // namespace tavrello
