/*
 * Handles a dragged tool as two sprites, the icon in its slot and a copy that follows the finger.
 * A tool is activated, picked and dragged, and then either released, which flies the copy home and
 * brings the icon back, or let go and moved on by its owner. A sound limiter and a probe that
 * measures where a tool's tip lies serve the same drags.
 */
#include "levels/kit/tool.h"

#include <utility>

#include "app/sounds.h"

namespace tavrello {

Tool::Tool(Level& level, Sprite& icon, const ToolValues& values)
    : level_(level),
      values_(values),
      panel_tool_(icon),
      move_tool_(add_sprite(*icon.parent(), values.copy, {.at = icon.position(), .z = values.carry_z, .scale = 0})),
      tool_pos_(icon.position()) {}

void Tool::activate(std::optional<Pulse> pulse) {
  is_armed_ = true;
  panel_tool_.set_opacity(kOpaque);
  if (pulse) panel_tool_.run(tool_pulse(*pulse));
}

bool Tool::can_be_picked() const {
  const bool is_in_slot = panel_tool_.is_visible() && panel_tool_.scale().x > 0;
  // The copy must be at rest too, so a tool still flying home cannot be caught.
  return is_armed_ && is_in_slot && panel_tool_.opacity() == kOpaque && move_tool_.running_actions() == 0;
}

bool Tool::pick(Vec2 touch_point) {
  if (!can_be_picked() || !panel_tool_.box().contains(touch_point)) return false;
  tool_held_ = true;
  level_.hint_hand().hide();
  Tap_Sound();
  panel_tool_.stop_actions();
  panel_tool_.set_scale(0);
  move_tool_.set_scale(values_.copy_scale);
  move_tool_.show();
  return true;
}

bool Tool::drag(Vec2 touch_point) {
  if (tool_held_) move_tool_.set_position(touch_point + values_.grip);
  return tool_held_;
}

bool Tool::release() {
  if (!tool_held_) return false;
  lock_during_flight();
  fly_home();
  panel_tool_.run(sequence(delay(kFlightTime), set_scale(values_.icon_scale), call([this] { resume_tool(); })));
  return true;
}

void Tool::resume_tool() {
  panel_tool_.run(tool_pulse(values_.pulse));
  level_.hint_hand().show();
}

void Tool::fly_home(Seconds wait) { fly_to(tool_pos_, wait); }

void Tool::fly_to(Vec2 home, Seconds wait) {
  let_go();
  // An unfinished flight would otherwise go on moving the copy alongside the new one.
  move_tool_.stop_actions();
  move_tool_.show();
  move_tool_.run(sequence(delay(wait), move_to(kFlightTime, home), set_scale(0)));
}

void Tool::lock_during_flight() {
  Disable_touch();
  // Timed on the level, because a sprite's actions may be stopped, and touch would then stay
  // disabled.
  level_.after(kFlightTime + values_.settle, Enable_touch);
}

void Tool::return_icon() { panel_tool_.run(sequence(delay(kFlightTime), set_scale(values_.icon_scale))); }

void Tool::return_icon_dimmed(float scale) {
  dim();
  // Ends the pulse, which would otherwise go on changing the scale.
  panel_tool_.stop_actions();
  panel_tool_.run(sequence(delay(kFlightTime), set_scale(scale)));
}

void ToolSound::keep_playing() {
  // A call within period_ of the last start returns at once, so repeated calls do not stack the
  // sound.
  if (std::exchange(is_busy_, true)) return;
  id_ = play(effect_);
  level_.after(period_, [this] { is_busy_ = false; });
}

void ToolSound::stop() const { director().audio().stop_effect(id_); }

Probe::Probe(Node& parent, Vec2 offset, float scale)
    : sprite_(add_sprite(parent, "dummy_screw.png", {.scale = scale, .visible = false})),
      offset_(offset),
      scale_(scale) {}

Rect Probe::box_at(Vec2 touch_point) {
  // The box is read from the sprite, so the sprite has to be moved first; it stays invisible and
  // serves only to measure.
  sprite_.set_position(touch_point + offset_);
  return sprite_.box();
}

}  // namespace tavrello
