#pragma once

#include "levels/kit/soldering.h"

namespace tavrello {

// Level 9: the three legs of a component are soldered.
class phase_9_soldering_part_3 final : public Level, public Creatable<phase_9_soldering_part_3> {
 public:
  phase_9_soldering_part_3();

 private:
  Tower tower_;
  ZoomView view_;
  Soldering soldering_;
};

}  // namespace tavrello
