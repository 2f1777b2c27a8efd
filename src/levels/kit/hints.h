#pragma once

#include <optional>

#include "app/prelude.h"

namespace tavrello {

// The two scales that a pulse visits, in order.
struct Pulse {
  Scale first;
  Scale second;
};

inline constexpr Pulse kToolPulse{1.2f, 1};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kRed{255, 0, 0};

// The slow beat of a thing that can be picked up, and the quick beat of a hint. The latest pulse on a node wins.
Action tool_pulse(Pulse pulse);
Action hint_pulse(Pulse pulse);

struct Ring {
  Vec2 at{};
  Pulse pulse{};
  Colour tint{};
  Seconds delay{};
};

// These three start hidden, and move all the while, so showing one never restarts it.
Sprite& add_ring(Node& parent, const Ring& ring, int z);
Sprite& add_hint_arrow(Node& parent, Vec2 at, int z);
Sprite& add_rotate_hint(Node& parent, float scale, int z);

// Moves a hint to `at` and shows it there.
void show_at(Sprite& hint, Vec2 at);
// For good: showing the ring no longer brings it back.
void put_away(Sprite& ring);

// A move that the hand shows over and over.
struct Aim {
  Vec2 from{};
  Vec2 to{};
  Seconds delay{};
  bool waits_in_sight = false;
  std::optional<Vec2> waits_at = {};  // where it stands until its loop starts, if not at `from`
};

// The pointing hand. Its loop blinks it on and off by itself, so `show` and `hide` work through its scale.
class HintHand {
 public:
  explicit HintHand(Node& parent);

  // Starts a new loop and shows it.
  void aim(const Aim& aim);
  // Starts a new loop, which stays unseen until `show`.
  void prepare(const Aim& aim);
  void show() { hint_hand_.set_scale(1); }
  void hide() { hint_hand_.set_scale(0); }
  // For the rest of the level.
  void tilt() { hint_hand_.set_rotation(80); }

 private:
  Sprite& hint_hand_;
};

// The thought bubble in which a hand shows how to turn a screw.
class CloudHint {
 public:
  explicit CloudHint(Node& parent);

  // It grows in the first time, and is there at once after that.
  void show(Vec2 offset);
  void reset();

 private:
  void spin_cloud_round();
  void circle_cloud_hand();

  Layer& cloud_hint_;
  Sprite& cloud_bubble_;
  Sprite& cloud_round_;
  Sprite& cloud_hand_;
};

}  // namespace tavrello
