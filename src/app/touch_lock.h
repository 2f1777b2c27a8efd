#pragma once

#include "app/prelude.h"

namespace tavrello {

// The one switch for all input, the overlays' included.
inline void Enable_touch() { director().dispatcher().set_enabled(true); }
inline void Disable_touch() { director().dispatcher().set_enabled(false); }

// Switches input off for a while. A lock asked for while an earlier one is pending ends at the EARLIER deadline,
// and a direct `Enable_touch` leaves that deadline pending.
class TouchLock {
 public:
  explicit TouchLock(Node& owner) : owner_(owner) {}

  void hold(Seconds duration) {
    Disable_touch();
    owner_.schedule_once(kTimer, duration, Enable_touch);
  }

  void forget_deadline() { owner_.unschedule(kTimer); }

 private:
  static constexpr const char* kTimer = "Enable_touch";

  Node& owner_;
};

}  // namespace tavrello
