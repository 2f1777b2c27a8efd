#pragma once

#include "levels/kit/part_swap.h"

namespace tavrello {

// Level 4: the power supply is replaced.
class Phase_4 final : public Level, public Creatable<Phase_4> {
 public:
  Phase_4();

 private:
  Tower tower_;
  ZoomView view_;
  PartSwap swap_;
};

}  // namespace tavrello
