#include "engine/event_dispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Phase = TouchEvent::Phase;

std::vector<Layer*> topmost_first(Node& scene) {
  std::vector<Layer*> layers;
  for (Node* node : scene.back_to_front()) {
    if (auto* layer = dynamic_cast<Layer*>(node)) layers.push_back(layer);
  }
  std::reverse(layers.begin(), layers.end());
  return layers;
}

// Edges count in a hit test, so a touch on one must not be left a rounding error outside it.
Vec2 without_noise(Vec2 point) {
  constexpr float kStepsAPoint = 256;
  return Vec2{std::round(point.x * kStepsAPoint), std::round(point.y * kStepsAPoint)} * (1 / kStepsAPoint);
}

}  // namespace

void EventDispatcher::dispatch(Node& scene, const TouchEvent& event, Size design) {
  if (!follows(event)) return;
  const Vec2 world{event.at.x * design.width, (1 - event.at.y) * design.height};
  // Read once: a layer that locks input does not keep this event from the layers beneath it.
  const bool open = is_open();
  for (Layer* layer : topmost_first(scene)) {
    const bool hears = open && (event.phase == Phase::began || layer->has_touch_) && !layer->is_removed();
    if (event.phase != Phase::moved) layer->has_touch_ = hears && event.phase == Phase::began;
    if (hears) deliver(*layer, event.phase, world);
  }
}

void EventDispatcher::dispatch(Node& scene, Key key) const {
  if (!is_open()) return;
  for (Layer* layer : topmost_first(scene)) {
    if (!layer->is_removed()) layer->onKeyReleased(key);
  }
}

bool EventDispatcher::follows(const TouchEvent& event) {
  if (event.phase == Phase::began && !finger_) finger_ = event.finger;
  if (finger_ != event.finger) return false;
  if (event.phase == Phase::ended) finger_.reset();
  return true;
}

void EventDispatcher::deliver(Layer& layer, Phase phase, Vec2 world) {
  const Touch touch{.world = world, .touch_point = without_noise(layer.to_node_space(world))};
  switch (phase) {
    case Phase::began:
      return layer.onTouchesBegan(touch);
    case Phase::moved:
      return layer.onTouchesMoved(touch);
    case Phase::ended:
      return layer.onTouchesEnded(touch);
  }
}

}  // namespace engine
