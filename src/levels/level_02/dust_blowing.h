#pragma once

#include <vector>

#include "levels/kit/tower.h"

namespace tavrello {

// The blower clears the open case's dust, one point a move. A tap then closes the case again.
class DustBlowing final : public Element {
 public:
  explicit DustBlowing(Tower& tower);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  void activate_blower();
  void blow(const Rect& air);
  void finish();
  void arm_case_close();
  void close_case();

  Tower& tower_;
  Tool blower_;
  ToolSound blower_sound_;
  Probe blower_tip_;
  Sprite& system_dust_;
  std::vector<Vec2> point_dirt_;  // those not yet blown away
  int count_point_dirt_ = 0;
  bool is_case_close_armed_ = false;
};

}  // namespace tavrello
