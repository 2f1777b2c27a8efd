/*
 * Draws one moment of the change between two scenes. A fade draws one of them under a black quad;
 * the tile kinds draw the incoming scene and cover it with a grid cut from a flattened picture of
 * the outgoing one, whose tiles shrink as a diagonal wave passes.
 */
#include "engine/transition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 12;
// The part of the diagonal over which tiles are shrinking at any moment.
constexpr float kWaveWidth = 0.35f;

void draw_fade(float progress, Node& outgoing, Node& incoming, DrawList& list) {
  (progress < 0.5f ? outgoing : incoming).draw(list);
  // Darkness is 0 at both ends and 1 halfway, where the scenes change places unseen; progress 0.25
  // gives 0.5.
  const float darkness = 1 - std::abs(2 * progress - 1);
  list.quads.push_back(
      {.corners = Affine{}(list.size), .tint = {0, 0, 0}, .opacity = static_cast<int>(darkness * kOpaque)});
}

// `along` is the tile's place on the wave's way, from 0 to 1.
float tile_scale(float along, float progress) {
  // The front runs on to 1.35, so that even the tile at 1 has shrunk to nothing at the end. At
  // progress 0.5 it stands at 0.675, and a tile at 0.5 has scale 0.5.
  const float front = progress * (1 + kWaveWidth);
  return std::clamp(1 - (front - along) / kWaveWidth, 0.0f, 1.0f);
}

Quad tile(const Texture& picture, Size screen, Rect cell, float scale) {
  const Size size{cell.width * screen.width, cell.height * screen.height};
  const Vec2 centre{cell.centre().x * screen.width, cell.centre().y * screen.height};
  return {.texture = &picture, .corners = Affine::placing(size.centre(), centre, scale, 0)(size), .crop = cell};
}

void draw_tiles(const Texture& picture, bool from_bottom_left, float progress, DrawList& list) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Rect cell{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows, 1.0f / kColumns,
                      1.0f / kRows};
      // The far corner, column 15 and row 11, gives 26 / 26 = 1.
      const float along = static_cast<float>(column + row) / (kColumns + kRows - 2);
      const float scale = tile_scale(from_bottom_left ? along : 1 - along, progress);
      if (scale > 0) list.quads.push_back(tile(picture, list.size, cell, scale));
    }
  }
}

const Texture* flatten(Node& scene, Size size, Graphics& graphics) {
  DrawList list{.size = size, .quads = {}};
  scene.draw(list);
  return graphics.flatten(list);
}

}  // namespace

void draw_transition(Transition::Kind kind, float progress, Node& outgoing, Node& incoming, Graphics& graphics,
                     DrawList& list) {
  const Texture* picture = kind == Transition::Kind::fade ? nullptr : flatten(outgoing, list.size, graphics);
  // The tile kinds also fall back on the fade when flattening yields no picture.
  if (picture == nullptr) return draw_fade(progress, outgoing, incoming, list);
  incoming.draw(list);
  draw_tiles(*picture, kind == Transition::Kind::tiles_to_top_right, progress, list);
}

}  // namespace engine
