#pragma once

#include "levels/kit/part_swap.h"

namespace tavrello {

// Level 3: the hard disk is replaced.
class phase_3 final : public Level, public Creatable<phase_3> {
 public:
  phase_3();

 private:
  Tower tower_;
  ZoomView view_;
  PartSwap swap_;
};

}  // namespace tavrello
