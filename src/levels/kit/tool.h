#pragma once

#include <optional>

#include "levels/kit/level.h"

namespace tavrello {

inline constexpr Seconds kFlightTime = 0.5s;

struct ToolValues {
  const char* copy = nullptr;  // the picture that is dragged
  Vec2 grip{};                 // where it rides, from the finger
  float copy_scale = 1;
  int carry_z = 50;
  // After a drag that was let go short of its target:
  float icon_scale = 1;
  Pulse pulse = kToolPulse;
  Seconds settle{};  // input stays off this much longer than the flight
};

// An icon in a slot and the copy of it that the child drags. Its owner forwards touches to `pick`, `drag` and
// `release`, each of which says whether it applied, and decides what the tool's target is.
class Tool {
 public:
  Tool(Level& level, Sprite& icon, const ToolValues& values);

  Sprite& icon() const { return panel_tool_; }
  Sprite& copy() const { return move_tool_; }
  bool is_held() const { return tool_held_; }

  // Lights the icon and lets it be picked.
  void activate(std::optional<Pulse> pulse);
  void dim() { panel_tool_.set_opacity(kDimmed); }

  // Only an icon that is lit and in its slot, with its copy at rest, can be picked. The copy is then always seen.
  bool pick(Vec2 touch_point);
  bool drag(Vec2 touch_point);
  // A held tool flies back, with input off; then its icon pulses and the hand shows again.
  bool release();

  // The tool has reached its target, so lifting the finger no longer sends it back.
  void let_go() { tool_held_ = false; }
  // Counts as held without a pick: the next moves carry it unseen.
  void mark_held() { tool_held_ = true; }

  // Lets go, and the copy flies to its slot, or to `home`, and vanishes there.
  void fly_home(Seconds wait = {});
  void fly_to(Vec2 home, Seconds wait = {});
  // Input stays off for a flight and the settling after it.
  void lock_during_flight();
  // The icon shows again when a flight that starts now has landed: as it was, or dimmed and still.
  void return_icon();
  void return_icon_dimmed(float scale);

 private:
  bool can_be_picked() const;
  void resume_tool();

  Level& level_;
  ToolValues values_;
  Sprite& panel_tool_;
  Sprite& move_tool_;
  Vec2 tool_pos_;
  bool is_armed_ = false;
  bool tool_held_ = false;
};

// The noise of a tool at work. However often it is asked for, it starts again only once `period` has passed.
class ToolSound {
 public:
  ToolSound(Level& level, const char* effect, Seconds period) : level_(level), effect_(effect), period_(period) {}

  void keep_playing();
  void stop() const;

 private:
  Level& level_;
  const char* effect_;
  Seconds period_;
  SoundId id_ = 0;
  bool is_busy_ = false;
};

// The working end of a tool: an unseen picture that rides at an offset from the finger, whose box is the hit box.
class Probe {
 public:
  Probe(Node& parent, Vec2 offset, float scale = 1);

  Rect box_at(Vec2 touch_point);
  // Shrunk, it is a mere point until it is restored.
  void shrink() { sprite_.set_scale(0); }
  void restore() { sprite_.set_scale(scale_); }

 private:
  Sprite& sprite_;
  Vec2 offset_;
  float scale_;
};

}  // namespace tavrello
