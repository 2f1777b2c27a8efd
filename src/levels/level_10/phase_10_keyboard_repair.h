#pragma once

#include "levels/kit/desk.h"

namespace tavrello {

// Level 10: the keyboard is replaced.
class phase_10_keyboard_repair final : public Level, public Creatable<phase_10_keyboard_repair> {
 public:
  phase_10_keyboard_repair();

 private:
  Desk desk_;
};

}  // namespace tavrello
