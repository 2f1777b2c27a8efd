/*
 * Waits for the tower to open, then lights the tool and points the way with the tilted hand. From
 * then on a pick shows the ring and a drag tests the lens, until a release hides the ring or an
 * arrival ends the step.
 */
#include "levels/kit/magnifier.h"

#include <utility>

namespace tavrello {

Magnifier::Magnifier(Tower& tower, const MagnifierStep& step, Callback on_arrival)
    : Element(tower.level()),
      step_(step),
      on_arrival_(std::move(on_arrival)),
      magnifier_(level(), tower.panel_tool(4), {.copy = "ph1_move_tool_4.png", .grip = {-95, 120}}),
      magnifier_tip_(level(), {-120, 140}),
      magnifier_hint_(add_ring(level(), step.ring, 20)) {
  tower.when_opened([this] { invite(); });
}

void Magnifier::invite() {
  const auto activate_magnifier = [this] { magnifier_.activate(kToolPulse); };
  level().after(kNextToolDelay, activate_magnifier);
  level().hint_hand().tilt();
  level().hint_hand().aim(step_.hand);
}

void Magnifier::touch_began(Vec2 touch_point) {
  if (!magnifier_.pick(touch_point)) return;
  magnifier_.drag(touch_point);
  magnifier_hint_.show();
}

void Magnifier::touch_moved(Vec2 touch_point) {
  if (magnifier_.drag(touch_point) && magnifier_tip_.box_at(touch_point).meets(step_.target)) arrive();
}

void Magnifier::touch_ended() {
  if (magnifier_.release()) magnifier_hint_.hide();
}

// fly_home lets go of the tool first, so the touch_ended that follows does not send it home a
// second time.
void Magnifier::arrive() {
  magnifier_hint_.hide();
  magnifier_.fly_home(0.1s);
  magnifier_.return_icon_dimmed(1);
  level().lock_for(2s);
  on_arrival_();
}

}  // namespace tavrello
