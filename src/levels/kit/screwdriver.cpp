/*
 * Joins a tool, a probe at its tip and the turning arrow: pick, then drag_onto until it is true,
 * then seat, then lift.
 */
#include "levels/kit/screwdriver.h"

namespace tavrello {

Screwdriver::Screwdriver(Level& level, Sprite& icon, const ToolValues& values, Vec2 tip, const TurningArrow& arrow)
    : tool_(level, icon, values), tip_(level, tip), arrow_(add_rotate_hint(arrow.parent, arrow.scale, arrow.z)) {}

bool Screwdriver::pick(Vec2 touch_point) {
  if (!tool_.pick(touch_point)) return false;
  tip_.restore();
  return true;
}

bool Screwdriver::drag_onto(Vec2 touch_point, const Rect& head) {
  return tool_.drag(touch_point) && tip_.box_at(touch_point).meets(head);
}

void Screwdriver::seat(Vec2 at) {
  tool_.let_go();
  // Only hidden, so that lift can show it again and fly it home from where it was dropped.
  tool_.copy().hide();
  tip_.shrink();
  show_at(arrow_, at);
}

void Screwdriver::lift() {
  arrow_.hide();
  tool_.fly_home();
}

}  // namespace tavrello
