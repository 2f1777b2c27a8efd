#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

class Node;

// One run of an action on a node. A callback may stop it half way.
struct Run {
  Node& node;
  bool is_stopped = false;
};

class Step {
 public:
  virtual ~Step() = default;

  // Spends `time` on the step. Once it has finished it returns the time left over, and is ready to run again.
  virtual std::optional<Seconds> advance(Run& run, Seconds time) = 0;
};

// Something that a node does over time. A step reads its start value when it starts and ends exactly on its goal.
using Action = std::unique_ptr<Step>;
using Callback = std::function<void()>;

// Maps the fraction of the time that has passed to the fraction of the way.
using Easing = std::function<float(float)>;
Easing ease_in(float rate);
Easing ease_in_out(float rate);

// Moves and jumps stack with each other and with a position set from outside.
Action move_to(Seconds duration, Vec2 goal, Easing easing = {});
Action move_by(Seconds duration, Vec2 offset);
Action jump(Seconds duration, float height, int jumps = 1, Easing easing = {});

Action scale_to(Seconds duration, Scale goal);
Action fade_to(Seconds duration, int opacity);
// Clockwise is positive. The way is shortened by 360 degrees at most once, so +-720 is one full turn every time.
Action rotate_to(Seconds duration, float degrees);
Action delay(Seconds duration);

// These take no time.
Action call(Callback callback);
Action place_at(Vec2 position);
Action set_scale(Scale scale);
Action set_opacity(int opacity);
Action set_z(int z);
Action show();
Action hide();

Action in_order(std::vector<Action> steps);
Action together(Action first, Action second);
Action endlessly(Action body);

template <typename... Steps>
Action sequence(Steps... steps) {
  std::vector<Action> list;
  (list.push_back(std::move(steps)), ...);
  return in_order(std::move(list));
}

template <typename... Steps>
Action forever(Steps... steps) {
  return endlessly(sequence(std::move(steps)...));
}

}  // namespace engine
