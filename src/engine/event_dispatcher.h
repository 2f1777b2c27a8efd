#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/layer.h"

namespace engine {

struct TouchEvent {
  enum class Phase { began, moved, ended };

  Phase phase = Phase::began;
  std::int64_t finger = 0;
  Vec2 at{};  // in fractions of the window, from its upper-left corner
};

// Hands one finger at a time, and the keys, to a scene's layers.
//
// It has one switch, not a counter. While that is off, or while `is_held_back`, events are dropped, ends included.
// A touch that began before then delivers its moves again afterwards; one that began meanwhile delivers nothing.
class EventDispatcher {
 public:
  void set_enabled(bool enabled) { is_enabled_ = enabled; }
  // The director's own bar, which no scene's switch can lift.
  void set_held_back(bool held_back) { is_held_back_ = held_back; }

  void dispatch(Node& scene, const TouchEvent& event, Size design);
  void dispatch(Node& scene, Key key) const;

 private:
  bool is_open() const { return is_enabled_ && !is_held_back_; }
  bool follows(const TouchEvent& event);
  static void deliver(Layer& layer, TouchEvent::Phase phase, Vec2 world);

  std::optional<std::int64_t> finger_;
  bool is_enabled_ = true;
  bool is_held_back_ = false;
};

}  // namespace engine
