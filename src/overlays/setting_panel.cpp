/*
 * Puts two buttons over a level and handles their touches. Sharing runs in two halves:
 * capture_photo saves the level at full scale and raises a cover, then a scheduled
 * Call_ShareOption restores the squeeze, lowers the cover and passes the picture on. Both halves
 * work on the parent, so the panel must be attached to its level.
 */
#include "overlays/setting_panel.h"

#include "app/buttons.h"
#include "app/design_space.h"
#include "app/shared_state.h"
#include "app/sounds.h"
#include "bridge/host_calls.h"

namespace tavrello {
namespace {

constexpr const char* kShareFile = "Tavrello_share.png";

// With the flag set, the list button's x goes from 72 to -8 and the share button's from 920 to
// 1000.
float outward() { return shared.VXQ_isIphone5 ? 80 : 0; }

}  // namespace

Setting_panel::Setting_panel()
    : level_list_button_(add_sprite(*this, "common_levelBtn.png", {.at = {72 - outward(), 688}})),
      share_button_(add_sprite(*this, "img_btnshare.png", {.at = {920 + outward(), 688}})),
      loading_cover_(
          add_sprite(*this, "Loading_screen_Landscape.png", {.at = kScreenCentre, .z = 15, .visible = false})) {
  loading_cover_.set_global_z(1000);  // over the whole level, though the overlay itself lies low in it
  if (shared.VXQ_isIphone || shared.VXQ_isIphone5 || shared.VXQ_isIphone6) {
    loading_cover_.set_scale({1.3f * POSITION_X(), 1});
  }
}

void Setting_panel::onTouchesBegan(const Touch& touch) {
  if (shared.is_setting_open || !shared.is_level_cmpltScreen_Open) return;
  if (level_list_button_.box().contains(touch.touch_point)) return press_level_list();
  // While the button still jumps, a second touch is ignored, so no new capture starts on top of a
  // waiting one.
  if (share_button_.box().contains(touch.touch_point) && share_button_.running_actions() == 0) press_share();
}

void Setting_panel::press_level_list() {
  press_button(level_list_button_, 1.1f, 0.1s);
  director().replace_scene(level_selection_scene, fade(1.5s));
}

void Setting_panel::press_share() {
  play_button_sound();
  share_button_.run(jump(0.2s, 30));
  const bool is_saved = capture_photo();
  // The wait is as long as the jump. The result is captured by value because the local is gone
  // when the call runs.
  schedule_once("Call_ShareOption", 0.2s, [this, is_saved] { Call_ShareOption(is_saved); });
}

// Leaves the level unsqueezed, under the cover.
bool Setting_panel::capture_photo() {
  director().textures().clear();
  // The buttons are hidden only for the picture, and the cover is raised only after saving, or
  // they would show up in it.
  show_buttons(false);
  parent()->set_scale(1);
  const Size size{kDesignSize.width * POSITION_X(), kDesignSize.height * POSITION_Y()};
  const bool is_saved = director().save_picture(*parent(), size, kShareFile);
  show_buttons(true);
  loading_cover_.show();

  const std::string file = director().host().writable_folder() / kShareFile;
  if (is_saved) {
    log_debug("%s", file.c_str());
  } else {
    log_warning("Cannot save the picture %s", file.c_str());
  }
  return is_saved;
}

void Setting_panel::Call_ShareOption(bool is_saved) {
  // The level is squeezed again before the cover goes, and both happen even when saving failed;
  // only the sharing depends on the file.
  squeeze(*parent());
  loading_cover_.hide();
  if (is_saved) bridge::share_picture(kShareFile);
}

void Setting_panel::show_buttons(bool visible) {
  level_list_button_.set_visible(visible);
  share_button_.set_visible(visible);
}

}  // namespace tavrello
