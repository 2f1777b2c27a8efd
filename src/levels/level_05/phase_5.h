#pragma once

#include "levels/level_05/board_swap.h"

namespace tavrello {

// Level 5: the motherboard is replaced.
class phase_5 final : public Level, public Creatable<phase_5> {
 public:
  phase_5();

 private:
  Tower tower_;
  ZoomView view_;
  BoardSwap swap_;
};

}  // namespace tavrello
