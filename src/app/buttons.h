#pragma once

#include "app/sounds.h"

namespace tavrello {

// Swells to `scale` in `out`, and comes back to its own size in `back`.
inline Action swell(Scale scale, Seconds out, Seconds back) {
  return sequence(scale_to(out, scale), scale_to(back, 1));
}

// A pressed button or card swells and comes back at one pace.
inline Action press_pulse(Scale scale, Seconds each_way) { return swell(scale, each_way, each_way); }

// The same, with the button sound.
inline void press_button(Node& button, Scale scale, Seconds each_way) {
  button.run(press_pulse(scale, each_way));
  play_button_sound();
}

}  // namespace tavrello
