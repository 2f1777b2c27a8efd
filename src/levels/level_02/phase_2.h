#pragma once

#include "levels/level_02/dust_blowing.h"

namespace tavrello {

// Level 2: the dust is blown out of the case.
class phase_2 final : public Level, public Creatable<phase_2> {
 public:
  phase_2();

 private:
  Tower tower_;
  DustBlowing blowing_;
};

}  // namespace tavrello
