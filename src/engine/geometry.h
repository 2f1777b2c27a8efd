#pragma once

#include <array>

namespace engine {

// A point or an offset, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

// A single number scales both axes alike.
struct Scale {
  float x;
  float y;

  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float across, float up) : x(across), y(up) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

// Hangs from its lower-left corner. Edges count, so a rectangle of size 0 still meets one that holds its point.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Vec2 corner() const { return {x, y}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 point) const { return meets({point.x, point.y, 0, 0}); }
  constexpr bool meets(const Rect& other) const {
    return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height && other.y <= y + height;
  }
};

constexpr Rect square_at(Vec2 corner, float side) { return {corner.x, corner.y, side, side}; }

// Lower left, lower right, upper right, upper left, before any turn.
using Corners = std::array<Vec2, 4>;

constexpr Corners corners_of(const Rect& r) {
  return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

Rect bounds_of(const Corners& corners);

// Where a space's axes and origin lie in another space.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{};

  // Scales and turns (degrees, clockwise) about `pivot`, which then lies at `place`.
  static Affine placing(Vec2 pivot, Vec2 place, Scale scale, float rotation);

  constexpr Vec2 operator()(Vec2 point) const { return x_axis * point.x + y_axis * point.y + origin; }
  Corners operator()(Size size) const;
  Affine operator*(const Affine& inner) const;

  // True when the space has shrunk to a line or a point.
  bool is_flat() const { return determinant() == 0; }
  // The point that maps to `point`; in a flat space there is none, and the origin stands in.
  Vec2 undo(Vec2 point) const;

 private:
  float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
};

// The unit vector at `degrees` counter-clockwise from +x.
Vec2 direction(float degrees);

}  // namespace engine
