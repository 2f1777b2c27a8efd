#pragma once

#include "engine/node.h"

namespace engine {

struct Touch {
  Vec2 world;        // in the design space of the whole window
  Vec2 touch_point;  // in the listening layer's own space
};

enum class Key { back };

// A node the size of the design space, placed by its corner and scaled about its centre.
// Every layer of the running scene hears input, topmost first, seen or not; none can swallow it.
class Layer : public Node {
 public:
  Layer();

  virtual void onTouchesBegan(const Touch& /*touch*/) {}
  virtual void onTouchesMoved(const Touch& /*touch*/) {}
  virtual void onTouchesEnded(const Touch& /*touch*/) {}
  virtual void onKeyReleased(Key /*key*/) {}

  // True from a touch's beginning on this layer until its finger lifts, even when the end is dropped.
  bool has_touch() const { return has_touch_; }

 private:
  friend class EventDispatcher;

  Size size() const override { return size_; }
  Vec2 centre() const override { return position() + size_.centre(); }

  Size size_;
  bool has_touch_ = false;
};

Layer& add_layer(Node& parent, const Placement& placement);

}  // namespace engine
