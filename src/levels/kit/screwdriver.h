#pragma once

#include "levels/kit/tool.h"

namespace tavrello {

// Where the turning arrow lies that stands in for a seated screwdriver.
struct TurningArrow {
  Node& parent;
  float scale;
  int z;
};

// A screwdriver whose tip has to meet a screw's head. Seated there, it gives way to the turning arrow until the screw
// has turned.
class Screwdriver {
 public:
  Screwdriver(Level& level, Sprite& icon, const ToolValues& values, Vec2 tip, const TurningArrow& arrow);

  Tool& tool() { return tool_; }
  Sprite& arrow() const { return arrow_; }

  bool pick(Vec2 touch_point);
  // Carries it; true when its tip meets `head`.
  bool drag_onto(Vec2 touch_point, const Rect& head);
  // It vanishes from the finger, and the arrow turns at `at`.
  void seat(Vec2 at);
  // The screw has turned: the arrow goes, and the screwdriver flies home.
  void lift();

 private:
  Tool tool_;
  Probe tip_;
  Sprite& arrow_;
};

}  // namespace tavrello
