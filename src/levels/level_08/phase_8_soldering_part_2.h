#pragma once

#include "levels/kit/soldering.h"

namespace tavrello {

// Level 8: one wide crack is soldered in three goes.
class phase_8_soldering_part_2 final : public Level, public Creatable<phase_8_soldering_part_2> {
 public:
  phase_8_soldering_part_2();

 private:
  Tower tower_;
  ZoomView view_;
  Soldering soldering_;
};

}  // namespace tavrello
