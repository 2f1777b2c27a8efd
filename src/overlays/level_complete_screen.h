#pragma once

#include "app/scenes.h"

namespace tavrello {

// The end panel of the level in `WhichLevel`. It is unseen until the level grows `popup_layer` in. Its buttons answer,
// at their full-size places, from the moment `is_level_cmpltScreen_Open` is cleared.
class Level_complete_screen final : public Layer, public Creatable<Level_complete_screen> {
 public:
  Level_complete_screen();

  Layer& popup_layer() { return popup_layer_; }

  void onTouchesBegan(const Touch& touch) override;

 private:
  void press(Sprite& button);

  Layer& popup_layer_;
  Sprite& dimmer_;
  Sprite& level_button_;
  Sprite& replay_button_;
  Sprite& next_button_;
};

}  // namespace tavrello
