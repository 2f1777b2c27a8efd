#pragma once

#include "app/scenes.h"

namespace tavrello {

// The two buttons over a level: back to the level selection, and share a picture of the level, which is its parent.
// They answer only while a level is in play and no magnified view is open.
class Setting_panel final : public Layer, public Creatable<Setting_panel> {
 public:
  Setting_panel();

  void onTouchesBegan(const Touch& touch) override;

 private:
  void press_level_list();
  void press_share();
  bool capture_photo();
  void Call_ShareOption(bool is_saved);
  void show_buttons(bool visible);

  Sprite& level_list_button_;
  Sprite& share_button_;
  Sprite& loading_cover_;
};

}  // namespace tavrello
