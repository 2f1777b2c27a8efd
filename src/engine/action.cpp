/*
 * Builds actions as trees of steps. Time is passed down through advance; a step returns nothing
 * while it needs more, and its unspent time once done, which its parent hands on within the same
 * tick, so chains do not drift with the frame rate. Tween does the timing and easing, and its
 * subclasses only read a start value and show a fraction. Progress is kept inside the steps, so
 * one action must not drive two nodes at once. A callback can stop the run midway, so the
 * combining steps check for that.
 */
#include "engine/action.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/node.h"

namespace engine {
namespace {

using Leftover = std::optional<Seconds>;

// A step that takes time: `begin` reads the start, `apply` shows a fraction of the way.
class Tween : public Step {
 public:
  explicit Tween(Seconds duration, Easing easing = {}) : duration_(duration), easing_(std::move(easing)) {}

  Leftover advance(Run& run, Seconds time) final {
    // An empty elapsed_ means not started. The start is read here and not at construction, so a
    // later step in a sequence sees what the earlier ones left behind.
    if (!elapsed_) begin(run.node);
    const Seconds elapsed = elapsed_.value_or(Seconds::zero()) + time;
    if (has_reached(elapsed, duration_)) {
      // The end bypasses the easing, so the goal is met exactly even if the curve does not return
      // 1 there.
      apply(run.node, 1);
      elapsed_.reset();
      // With 0.49 s of 0.5 s spent, a tick of 0.02 s leaves 0.01 s for whatever follows. The clamp
      // keeps a leftover from being negative.
      return std::max(elapsed - duration_, Seconds::zero());
    }
    const auto fraction = static_cast<float>(elapsed / duration_);
    apply(run.node, easing_ ? easing_(fraction) : fraction);
    elapsed_ = elapsed;
    return std::nullopt;
  }

 private:
  // Both hooks do nothing by default, which makes a plain Tween a delay.
  virtual void begin(const Node& /*node*/) {}
  virtual void apply(Node& /*node*/, float /*fraction*/) {}

  Seconds duration_;
  Easing easing_;
  std::optional<Seconds> elapsed_;
};

// Follows a path, and keeps whatever else has moved the node meanwhile.
class Travel final : public Tween {
 public:
  using Path = std::function<Vec2(Vec2 start, float fraction)>;

  Travel(Seconds duration, Path path, Easing easing = {})
      : Tween(duration, std::move(easing)), path_(std::move(path)) {}

 private:
  void begin(const Node& node) override {
    start_ = last_ = node.position();
    drift_ = {};
  }

  void apply(Node& node, float fraction) override {
    // Whatever moved the node since the last call is added to the drift. On a move from 0 to 100
    // that stood at 50, an outside push to 60 gives a drift of 10, so fraction 0.6 lands on 70.
    drift_ = drift_ + (node.position() - last_);
    last_ = path_(start_, fraction) + drift_;
    node.set_position(last_);
  }

  Path path_;
  Vec2 start_;
  Vec2 last_;
  Vec2 drift_;
};

class ScaleTo final : public Tween {
 public:
  ScaleTo(Seconds duration, Scale goal) : Tween(duration), goal_(goal) {}

 private:
  void begin(const Node& node) override { start_ = node.scale(); }
  void apply(Node& node, float fraction) override {
    node.set_scale({std::lerp(start_.x, goal_.x, fraction), std::lerp(start_.y, goal_.y, fraction)});
  }

  Scale start_;
  Scale goal_;
};

class FadeTo final : public Tween {
 public:
  FadeTo(Seconds duration, int goal) : Tween(duration), goal_(static_cast<float>(goal)) {}

 private:
  void begin(const Node& node) override { start_ = static_cast<float>(node.opacity()); }
  void apply(Node& node, float fraction) override {
    // The cast drops the fraction: halfway from 0 to 255 is 127.
    node.set_opacity(static_cast<int>(std::lerp(start_, goal_, fraction)));
  }

  float start_ = 0;
  float goal_;
};

class RotateTo final : public Tween {
 public:
  RotateTo(Seconds duration, float goal) : Tween(duration), goal_(goal) {}

 private:
  void begin(const Node& node) override {
    start_ = std::fmod(node.rotation(), 360.0f);
    end_ = goal_;
    // From 350 to 10 the difference is -340, so the end becomes 370 and the node turns 20 degrees
    // clockwise. From 0 to 720 the end becomes 360; the next run reduces that start to 0 and makes
    // a full turn again.
    if (goal_ - start_ > 180) end_ -= 360;
    if (goal_ - start_ < -180) end_ += 360;
  }
  void apply(Node& node, float fraction) override { node.set_rotation(std::lerp(start_, end_, fraction)); }

  float start_ = 0;
  float end_ = 0;
  float goal_;
};

class Instant final : public Step {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  Leftover advance(Run& run, Seconds time) override {
    effect_(run.node);
    // Gives back all the time, so the next step of a sequence starts in the same tick.
    return time;
  }

 private:
  std::function<void(Node&)> effect_;
};

class Sequence final : public Step {
 public:
  explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

  Leftover advance(Run& run, Seconds time) override {
    for (; current_ < steps_.size(); ++current_) {
      const Leftover left = steps_[current_]->advance(run, time);
      // After a stop no further step may run, even if this one has finished.
      if (!left || run.is_stopped) return std::nullopt;
      time = *left;
    }
    // Back to the first step, so that an endless action can run the sequence again.
    current_ = 0;
    return time;
  }

 private:
  std::vector<Action> steps_;
  std::size_t current_ = 0;
};

class Together final : public Step {
 public:
  Together(Action first, Action second) : branches_{{{std::move(first)}, {std::move(second)}}} {}

  Leftover advance(Run& run, Seconds time) override {
    Seconds least = time;
    for (Branch& branch : branches_) {
      // A branch that finished in an earlier tick waits here, as advancing it would start it
      // afresh.
      if (branch.is_done || run.is_stopped) continue;
      const Leftover left = branch.action->advance(run, time);
      branch.is_done = left.has_value();
      // The slower branch sets the leftover: if one leaves 0.015 s and the other 0.005 s, 0.005 s
      // is returned.
      least = std::min(least, left.value_or(time));
    }
    if (!branches_[0].is_done || !branches_[1].is_done) return std::nullopt;
    branches_[0].is_done = branches_[1].is_done = false;
    return least;
  }

 private:
  struct Branch {
    Action action;
    bool is_done = false;
  };
  std::array<Branch, 2> branches_;
};

class Endless final : public Step {
 public:
  explicit Endless(Action body) : body_(std::move(body)) {}

  Leftover advance(Run& run, Seconds time) override {
    while (!run.is_stopped) {
      const Leftover left = body_->advance(run, time);
      // A body that takes no time runs once a frame.
      if (!left || *left >= time) break;
      // The rest goes into the next round: a body of 0.015 s in a tick of 0.02 s starts again with
      // 0.005 s. Time shrinks with each round, so the loop ends.
      time = *left;
    }
    return std::nullopt;
  }

 private:
  Action body_;
};

Action instantly(std::function<void(Node&)> effect) { return std::make_unique<Instant>(std::move(effect)); }

}  // namespace

Easing ease_in(float rate) {
  // At rate 2, half the time covers a quarter of the way.
  return [rate](float t) { return std::pow(t, rate); };
}

Easing ease_in_out(float rate) {
  // The second half mirrors the first: at rate 2, a time of 0.25 gives 0.125 and 0.75 gives 0.875.
  return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Action move_to(Seconds duration, Vec2 goal, Easing easing) {
  const auto line = [goal](Vec2 start, float t) {
    return Vec2{std::lerp(start.x, goal.x, t), std::lerp(start.y, goal.y, t)};
  };
  return std::make_unique<Travel>(duration, line, std::move(easing));
}

Action move_by(Seconds duration, Vec2 offset) {
  return std::make_unique<Travel>(duration, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action jump(Seconds duration, float height, int jumps, Easing easing) {
  const auto arcs = [height, jumps](Vec2 start, float t) {
    // The whole part counts finished jumps and is dropped. With two jumps, t = 0.75 gives 1.5 and
    // so 0.5, the top of the second arc, where the factor 4 makes the rise equal to height. At t =
    // 1 it is 0, so the node lands where it started.
    const float along = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return start + Vec2{0, height * 4 * along * (1 - along)};
  };
  return std::make_unique<Travel>(duration, arcs, std::move(easing));
}

Action scale_to(Seconds duration, Scale goal) { return std::make_unique<ScaleTo>(duration, goal); }
Action fade_to(Seconds duration, int opacity) { return std::make_unique<FadeTo>(duration, opacity); }
Action rotate_to(Seconds duration, float degrees) { return std::make_unique<RotateTo>(duration, degrees); }
Action delay(Seconds duration) { return std::make_unique<Tween>(duration); }

Action call(Callback callback) {
  return instantly([callback = std::move(callback)](Node&) { callback(); });
}

// A move of no length starts and ends in one advance, and a move running beside it takes the shift
// as drift.
Action place_at(Vec2 position) { return move_to(Seconds::zero(), position); }
Action set_scale(Scale scale) { return scale_to(Seconds::zero(), scale); }
Action set_opacity(int opacity) { return fade_to(Seconds::zero(), opacity); }

Action set_z(int z) {
  return instantly([z](Node& node) { node.set_z(z); });
}

Action show() { return instantly(&Node::show); }
Action hide() { return instantly(&Node::hide); }

Action in_order(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps)); }
Action together(Action first, Action second) { return std::make_unique<Together>(std::move(first), std::move(second)); }
Action endlessly(Action body) { return std::make_unique<Endless>(std::move(body)); }

}  // namespace engine
