#pragma once

#include "app/scenes.h"

namespace tavrello {

// Asks the store for its review prompt, unless that was last done on the same day of the month.
// It shows nothing itself. Creating it switches input on, which ends the completed level's lock.
class RatingPopup final : public Layer, public Creatable<RatingPopup> {
 public:
  RatingPopup();

  void onTouchesEnded(const Touch& touch) override;

 private:
  static void ShowRatepopup(int day_of_month);
};

}  // namespace tavrello
