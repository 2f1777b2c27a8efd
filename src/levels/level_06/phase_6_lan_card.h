#pragma once

#include "levels/kit/part_swap.h"

namespace tavrello {

// Level 6: the network card is replaced.
class phase_6_LanCard final : public Level, public Creatable<phase_6_LanCard> {
 public:
  phase_6_LanCard();

 private:
  Tower tower_;
  ZoomView view_;
  PartSwap swap_;
};

}  // namespace tavrello
