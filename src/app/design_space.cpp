/*
 * Works out how many window points make a design point and uses the horizontal factor to narrow or
 * widen nodes. The window size is asked for on each call, so a new design resolution takes effect
 * at once.
 */
#include "app/design_space.h"

#include "app/shared_state.h"

namespace tavrello {
namespace {

void set_wide_scale(Node& node, float across) {
  // Replaces the horizontal scale instead of multiplying it, so repeating the call does not add
  // up.
  if (shared.VXQ_isIphone5) node.set_scale({across * POSITION_X(), node.scale().y});
}

}  // namespace

float POSITION_X() {
  const Size window = director().window_size();
  return window.width / (window.width < window.height ? kDesignSize.height : kDesignSize.width);
}

float POSITION_Y() {
  const Size window = director().window_size();
  return window.height / (window.width > window.height ? kDesignSize.height : kDesignSize.width);
}

void squeeze(Node& screen) { set_wide_scale(screen, 0.8f); }

void stretch(Node& picture) { set_wide_scale(picture, 1.3f); }

Sprite& add_full_screen(Node& parent, const std::string& picture, int z) {
  Sprite& sprite = add_sprite(parent, picture, {.at = kScreenCentre, .z = z});
  stretch(sprite);
  return sprite;
}

void log_point(Vec2 point) { log_debug("Vec2(POSITION_X*%2.0f, POSITION_Y*%2.0f);", point.x, point.y); }

}  // namespace tavrello
