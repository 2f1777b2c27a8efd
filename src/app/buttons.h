#pragma once

#include "app/sounds.h"

namespace tavrello {

// A pressed button or card swells to `swell` and back, taking `each_way` each way.
inline Action press_pulse(Scale swell, Seconds each_way) {
  return sequence(scale_to(each_way, swell), scale_to(each_way, 1));
}

// The same, with the button sound.
inline void press_button(Node& button, Scale swell, Seconds each_way) {
  button.run(press_pulse(swell, each_way));
  play_button_sound();
}

}  // namespace tavrello
