#pragma once

#include "levels/kit/desk.h"

namespace tavrello {

// Level 11: the mouse is replaced.
class phase_11_mouse_change final : public Level, public Creatable<phase_11_mouse_change> {
 public:
  phase_11_mouse_change();

 private:
  Desk desk_;
};

}  // namespace tavrello
