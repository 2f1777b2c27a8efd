/*
 * Builds, combines and inverts the affine maps that carry points between spaces, and finds the
 * upright box around four mapped corners. A map is two axes and an origin, and the calls here
 * leave their operands unchanged.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Rect bounds_of(const Corners& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {left, bottom, right - left, top - bottom};
}

Vec2 direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Affine Affine::placing(Vec2 pivot, Vec2 place, Scale scale, float rotation) {
  // direction() counts counter-clockwise and rotation clockwise, hence the minus: 90 gives across
  // = (0, -1), so +x points down.
  const Vec2 across = rotation == 0 ? Vec2{1, 0} : direction(-rotation);
  Affine result{.x_axis = across * scale.x, .y_axis = Vec2{-across.y, across.x} * scale.y};
  // The origin is still zero here, so result(pivot) is just the scaled and turned pivot. With
  // pivot (50, 50), scale 2 and place (200, 100) the origin becomes (100, 0).
  result.origin = place - result(pivot);
  return result;
}

Corners Affine::operator()(Size size) const {
  Corners corners = corners_of({0, 0, size.width, size.height});
  for (Vec2& corner : corners) corner = (*this)(corner);
  return corners;
}

Affine Affine::operator*(const Affine& inner) const {
  // Axes are offsets, not points, so they go through a copy without the origin.
  const Affine turn{.x_axis = x_axis, .y_axis = y_axis};
  return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
}

Vec2 Affine::undo(Vec2 point) const {
  if (is_flat()) return {};
  const Vec2 offset = point - origin;
  // Cramer's rule; the flat case has left above, so the determinant is not zero.
  return {(offset.x * y_axis.y - offset.y * y_axis.x) / determinant(),
          (offset.y * x_axis.x - offset.x * x_axis.y) / determinant()};
}

}  // namespace engine
