#pragma once

#include "levels/kit/soldering.h"

namespace tavrello {

// Level 7: two broken tracks are soldered.
class phase_7_soldering_1 final : public Level, public Creatable<phase_7_soldering_1> {
 public:
  phase_7_soldering_1();

 private:
  Tower tower_;
  ZoomView view_;
  Soldering soldering_;
};

}  // namespace tavrello
