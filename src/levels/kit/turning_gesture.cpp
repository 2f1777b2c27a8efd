/*
 * Counts a touch through a list of checkpoints and tests just the next one, so touching a later
 * one early does nothing.
 */
#include "levels/kit/turning_gesture.h"

#include <algorithm>
#include <utility>

namespace tavrello {

TurningGesture::TurningGesture(std::vector<Vec2> point_rotate, Squares squares, const char* log)
    : point_rotate_(std::move(point_rotate)), squares_(squares), log_(log) {}

bool TurningGesture::turn(Vec2 touch_point) {
  // With 3 points the counter runs 1, 2, 3, 4; at 4 the path is done and further moves are ignored
  // until `reverse`.
  if (val_incremnt_ > point_rotate_.size()) return false;
  const Rect checkpoint = square_at(point_rotate_[val_incremnt_ - 1], squares_.checkpoint);
  if (!square_at(touch_point, squares_.finger).meets(checkpoint)) return false;
  ++val_incremnt_;
  if (log_ != nullptr) log_debug(log_, static_cast<int>(val_incremnt_));
  return val_incremnt_ > point_rotate_.size();
}

void TurningGesture::reverse() {
  std::reverse(point_rotate_.begin(), point_rotate_.end());
  val_incremnt_ = 1;
}

}  // namespace tavrello
