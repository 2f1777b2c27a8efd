#pragma once

#include "levels/level_01/memory_cleaning.h"

namespace tavrello {

// Level 1: both memory modules are rubbed clean.
class phase_1 final : public Level, public Creatable<phase_1> {
 public:
  phase_1();

 private:
  Tower tower_;
  ZoomView view_;
  MemoryCleaning cleaning_;
};

}  // namespace tavrello
