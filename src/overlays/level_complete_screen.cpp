/*
 * Builds the end panel under a layer of scale 0 and turns a touch on one of its three buttons into
 * a change of scene. The level numbers come from the shared state, and an action running on the
 * dimmer marks that a choice has been made.
 */
#include "overlays/level_complete_screen.h"

#include "app/buttons.h"
#include "app/design_space.h"
#include "app/progress.h"
#include "app/shared_state.h"

namespace tavrello {
namespace {

constexpr Transition kLeave = fade(1s);

void go_to_level_selection() { director().replace_scene(level_selection_scene, kLeave); }

void go_to_next_level() {
  // The last level has no successor, so its next button leads to the level list instead of asking
  // for level kLevelCount + 1.
  if (shared.which_level_complete == kLevelCount) return go_to_level_selection();
  start_level(shared.which_level_complete + 1, kLeave);
}

}  // namespace

Level_complete_screen::Level_complete_screen()
    : popup_layer_(add_layer(*this, {.scale = 0})),
      dimmer_(add_full_screen(popup_layer_, "img_transparent_black.png")),
      level_button_(add_sprite(popup_layer_, "common_levelBtn.png", {.at = {386, 172}, .z = 5})),
      replay_button_(add_sprite(popup_layer_, "common_replay.png", {.at = {515, 186}, .z = 5})),
      next_button_(add_sprite(popup_layer_, "common_next.png", {.at = {645, 172}, .z = 5})) {
  // Read once, here, so WhichLevel must be set before the panel is created; 7 gives
  // "img_levels_completed_7.png".
  const std::string complete_picture = "img_levels_completed_" + std::to_string(shared.WhichLevel) + ".png";
  add_sprite(popup_layer_, complete_picture, {.at = kScreenCentre});
}

void Level_complete_screen::onTouchesBegan(const Touch& touch) {
  // The flag is true while the level is still in play, so touches count only once it is false.
  if (shared.is_level_cmpltScreen_Open || dimmer_.running_actions() > 0) return;
  if (level_button_.box().contains(touch.touch_point)) {
    press(level_button_);
    go_to_level_selection();
  } else if (replay_button_.box().contains(touch.touch_point)) {
    press(replay_button_);
    start_level(shared.which_level_cmplt_reply, kLeave);
  } else if (next_button_.box().contains(touch.touch_point)) {
    press(next_button_);
    go_to_next_level();
  }
}

void Level_complete_screen::press(Sprite& button) {
  // Three seconds outlast the one-second fade of kLeave.
  dimmer_.run(delay(3s));  // no second press while this runs
  press_button(button, 1.1f, 0.1s);
}

}  // namespace tavrello
