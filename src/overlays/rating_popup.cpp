/*
 * Does its work in the constructor: it compares today's day of the month with the stored one, asks
 * for a review if they differ, and then unlocks touch in either case.
 */
#include "overlays/rating_popup.h"

#include <ctime>

#include "app/design_space.h"
#include "app/progress.h"
#include "app/shared_state.h"
#include "app/touch_lock.h"
#include "bridge/host_calls.h"

namespace tavrello {

RatingPopup::RatingPopup() {
  const std::time_t now = director().host().now();
  std::tm local_date{};
  localtime_r(&now, &local_date);
  // Has to come before ShowRatepopup, which compares against this shared copy.
  shared.display_rate_popup = director().store().get(RATE_POPUP_SHOW);
  ShowRatepopup(local_date.tm_mday);
  Enable_touch();
}

void RatingPopup::ShowRatepopup(int day_of_month) {
  if (day_of_month == shared.display_rate_popup) return;
  bridge::ask_for_review();
  director().store().set(RATE_POPUP_SHOW, day_of_month);
  director().store().flush();
}

void RatingPopup::onTouchesEnded(const Touch& touch) { log_point(touch.touch_point); }

}  // namespace tavrello
