#pragma once

#include "levels/kit/tool.h"
#include "levels/kit/tower.h"

namespace tavrello {

struct MagnifierStep {
  Ring ring{};
  Rect target{};
  Aim hand{};
};

// The tower's fourth tool. It lights up once the case is open, and is used up when its lens reaches the target.
class Magnifier final : public Element {
 public:
  Magnifier(Tower& tower, const MagnifierStep& step, Callback on_arrival);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  void invite();
  void arrive();

  MagnifierStep step_;
  Callback on_arrival_;
  Tool magnifier_;
  Probe magnifier_tip_;
  Sprite& magnifier_hint_;
};

}  // namespace tavrello
