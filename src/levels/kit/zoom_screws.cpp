/*
 * Runs two rounds over the same screws: loosening, then tightening once the tray's callback has
 * come. In both, the screwdriver is dragged onto the current screw, `seat` puts it there, circling
 * passes the gesture's checkpoints, and `finish` times the screw's own movement, the tool's return
 * and the step to the next screw. `count_screw_zoom_` picks the current screw for touches and
 * delayed steps alike, so it moves on only in `next_zoom_screw` and returns to 0 in
 * `start_tightening`.
 */
#include "levels/kit/zoom_screws.h"

#include <utility>

namespace tavrello {
namespace {

constexpr float kSmall = 0.7f;
constexpr ToolValues kScrewdriver{.copy = "ph1_move_tool_1.png",
                                  .grip = {100, 15},
                                  .copy_scale = kSmall,
                                  .carry_z = 200,
                                  .icon_scale = kSmall,
                                  .pulse = {kSmall, 0.6f},
                                  .settle = kZoomToolSettle};

}  // namespace

// `values` and the screws in it are kept by reference, so they must outlive this object.
ZoomScrews::ZoomScrews(ZoomView& view, const ZoomScrewValues& values, Callback on_all_out)
    : Element(view.level()),
      view_(view),
      values_(values),
      on_all_out_(std::move(on_all_out)),
      screwdriver_(level(), view.add_zoom_tool("ph1_panel_tool_1.png", kZoomToolPos[0], kSmall), kScrewdriver,
                   {150, 20}, {view.layer(), 0.35f, 1000}),
      tray_(view, values.tray, [this] { start_tightening(); }) {
  screwdriver_.arrow().set_tint(values.arrow_tint);
  for (const ZoomScrew& screw : values.screws) {
    // `screws_.size()` is the index of the screw about to be added. With `logged_screws` at 2,
    // screws 0 and 1 get a log line and the others null; a fifth logged screw would make `at`
    // throw.
    const char* log = screws_.size() < values.logged_screws ? kZoomScrewLogs.at(screws_.size()) : nullptr;
    Sprite& ring = add_ring(view.layer(), {.at = screw.hole, .pulse = values.ring, .tint = values.ring_tint}, 105);
    tray_.add_screw(ring);
    screws_.push_back({.values = screw,
                       .zoom_screw_head = add_sprite(view.layer(), "screew_back.png", {.at = screw.hole, .z = 23}),
                       .zoom_screw_hint = ring,
                       .gesture = {screw.path, values.squares, log}});
  }
}

void ZoomScrews::activate_zoom_screwdriver() {
  screwdriver_.tool().activate(values_.first_pulse);
  aim_zoom_screw();
}

void ZoomScrews::touch_began(Vec2 touch_point) {
  if (screwdriver_.pick(touch_point)) current().zoom_screw_hint.show();
}

void ZoomScrews::touch_moved(Vec2 touch_point) {
  // Between the rounds the counter equals the number of screws, and `current()` would throw.
  if (count_screw_zoom_ == screws_.size()) return;
  if (screwdriver_.drag_onto(touch_point, current().zoom_screw_head.box())) seat();
  if (can_turn() && current().gesture.turn(touch_point)) finish();
}

void ZoomScrews::touch_ended() {
  if (screwdriver_.tool().release()) current().zoom_screw_hint.hide();
}

// Only the first screw minds a screwdriver in the hand, so the others can be tightened with a bare finger.
bool ZoomScrews::can_turn() {
  // In the second round the mode flag is still set from the loosening, so it is the held state,
  // raised by `mark_held`, that makes screw 0 wait.
  return current().is_zoom_rotate_mode && (count_screw_zoom_ > 0 || !screwdriver_.tool().is_held());
}

void ZoomScrews::seat() {
  current().is_zoom_rotate_mode = true;
  current().zoom_screw_hint.hide();
  level().hint_hand().hide();
  screwdriver_.seat(current().values.arrow);
}

void ZoomScrews::finish() {
  level().lock_for(is_last() ? values_.last.lock : 3s);
  current().zoom_screw_hint.hide();
  screwdriver_.lift();
  // Runs at 0.15 s, ahead of `next_zoom_screw` at 0.5 s, so the screw just circled is still the
  // current one. A delay longer than the flight would move the wrong screw.
  level().after(0.15s, [this] { is_screw_fit_mode_ ? go_tight() : come_out(); });
  level().after(kFlightTime, [this] { next_zoom_screw(); });
  if (!is_last()) return screwdriver_.tool().return_icon();

  screwdriver_.tool().return_icon_dimmed(kSmall);
  is_screw_fit_mode_ ? view_.close_zoom_view(2s) : on_all_out_();
}

void ZoomScrews::come_out() {
  current().zoom_screw_head.set_scale(0);
  tray_.collect(count_screw_zoom_, current().values.loose);
  if (!is_last() || values_.last.bursts_like_the_others) zoom_screw_particle();
}

// A tight screw bursts once more than a loosened one.
void ZoomScrews::go_tight() {
  tray_.sink(count_screw_zoom_);
  current().zoom_screw_head.set_scale(1);
  current().zoom_screw_head.set_z(101);
  zoom_screw_particle();
  if (!is_last() || values_.last.bursts_like_the_others) zoom_screw_particle();
}

void ZoomScrews::next_zoom_screw() {
  // Has to be asked before the counter moves on, while `is_last` still speaks of the screw just
  // done. The others get input back here, sooner than the 3 s lock from `finish` would end.
  if (!is_last() || values_.last.returns_input) Enable_touch();
  if (++count_screw_zoom_ == screws_.size()) return;
  resume_zoom_screwdriver(kScrewdriver.pulse);
  aim_zoom_screw();
}

void ZoomScrews::resume_zoom_screwdriver(std::optional<Pulse> pulse) {
  screwdriver_.tool().mark_held();
  screwdriver_.tool().activate(pulse);
}

void ZoomScrews::start_tightening() {
  // The counter stood one past the last screw; back at 0, `touch_moved` accepts moves again.
  count_screw_zoom_ = 0;
  point_change_runTime();
  resume_zoom_screwdriver(values_.pulses_after_refit ? std::optional(kScrewdriver.pulse) : std::nullopt);
  level().hint_hand().aim(values_.tighten_hand);
  if (values_.refit_burst) level().burst_at(*values_.refit_burst);
  // The case screws' counter, which stands one past the last of them by now.
  log_debug("count_screw after screw fit %d", static_cast<int>(kCaseScrewCount) + 1);
}

void ZoomScrews::point_change_runTime() {
  is_screw_fit_mode_ = true;
  // Besides turning the path round, this resets the finished counters, without which no gesture
  // would count another hit.
  for (Screw& screw : screws_) screw.gesture.reverse();
  screwdriver_.arrow().set_flipped(true);
  screwdriver_.arrow().run(sequence(delay(0.6s), forever(rotate_to(3s, 720))));
}

}  // namespace tavrello
