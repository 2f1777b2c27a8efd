#pragma once

#include "levels/kit/desk.h"

namespace tavrello {

// Level 12: the monitor's cable is replaced.
class phase_12_Monitor_cable final : public Level, public Creatable<phase_12_Monitor_cable> {
 public:
  phase_12_Monitor_cable();

 private:
  Desk desk_;
};

}  // namespace tavrello
