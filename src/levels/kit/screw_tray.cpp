/*
 * Keeps the loose screws and lets them be dragged back one at a time. They are added at scale 0,
 * flown in by collect, and wait until arm_screw_refit offers the first. count_screw_fit_ selects
 * the current screw; place moves it on and offers the next, or calls on_all_placed_ when none is
 * left.
 */
#include "levels/kit/screw_tray.h"

#include <utility>

#include "app/sounds.h"

namespace tavrello {
namespace {

constexpr std::array<Vec2, 4> kScrewTrayPos{{{73, 340}, {115, 341}, {87, 307}, {128, 311}}};
constexpr Vec2 kAboveFinger{0, 50};
constexpr int kResting = 250;  // the opacity of a screw that waits, or is back in its hole

}  // namespace

ScrewTray::ScrewTray(ZoomView& view, TrayValues values, Callback on_all_placed)
    : Element(view.level()),
      view_(view),
      values_(std::move(values)),
      on_all_placed_(std::move(on_all_placed)),
      frame_(view.add_frame(kZoomToolPos[2])) {}

// The order of the calls fixes both the tray slot and the turn of each screw. There are four
// slots, and `at` throws for a fifth screw.
void ScrewTray::add_screw(Sprite& zoom_screw_hint) {
  screws_.push_back({
      .tray_screw = add_sprite(view_.layer(), "screw_Remove.png", {.z = 30, .scale = 0, .opacity = kResting}),
      .zoom_screw_hint = zoom_screw_hint,
      .hole = zoom_screw_hint.position(),
      .screw_tray_pos = kScrewTrayPos.at(screws_.size()),
  });
}

void ScrewTray::collect(std::size_t screw, Vec2 from) {
  const Screw& loose = screws_.at(screw);
  loose.tray_screw.run(sequence(place_at(from), set_scale(1), move_to(kFlightTime, loose.screw_tray_pos)));
}

void ScrewTray::arm_screw_refit() {
  is_screw_refit_armed_ = true;
  offer(kToolPulse);
}

void ScrewTray::offer(Pulse pulse) {
  current().tray_screw.set_opacity(kOpaque);
  current().tray_screw.run(tool_pulse(pulse));
  // values_.aims needs an entry for each screw, or `at` throws.
  level().hint_hand().aim(values_.aims.at(count_screw_fit_));
}

void ScrewTray::touch_began(Vec2 touch_point) {
  // The armed flag must be tested first: after the last screw the index equals the size, and
  // current() would throw.
  if (!is_screw_refit_armed_ || !current().tray_screw.box().contains(touch_point)) return;
  tray_screw_held_ = true;
  level().hint_hand().hide();
  Tap_Sound();
  current().tray_screw.stop_actions();
  current().tray_screw.set_position(touch_point + kAboveFinger);
  current().zoom_screw_hint.show();
}

void ScrewTray::touch_moved(Vec2 touch_point) {
  if (!tray_screw_held_) return;
  current().tray_screw.set_position(touch_point + kAboveFinger);
  current().tray_screw.set_z(100);
  if (current().tray_screw.box().contains(current().hole)) place();
}

void ScrewTray::touch_ended() {
  if (!std::exchange(tray_screw_held_, false)) return;
  level().lock_for(0.6s);
  const auto show_hint_hand = [this] { level().hint_hand().show(); };
  // These three run side by side. They sit on the screw, so picking it up again stops them all,
  // the hand's return included.
  current().tray_screw.run(move_to(kFlightTime, current().screw_tray_pos));
  current().tray_screw.run(tool_pulse(kToolPulse));
  current().tray_screw.run(sequence(delay(values_.hand_after), call(show_hint_hand)));
  if (values_.hides_ring) current().zoom_screw_hint.hide();
}

void ScrewTray::place() {
  level().lock_for(0.5s);
  tray_screw_held_ = false;
  // What concerns the placed screw comes before the count goes up, since current() then means the
  // next one.
  current().tray_screw.set_opacity(kResting);
  current().tray_screw.set_position(current().hole + values_.placed_offset);
  current().zoom_screw_hint.hide();

  if (++count_screw_fit_ < screws_.size()) {
    offer({1.1f, 1});
  } else {
    is_screw_refit_armed_ = false;
    frame_.set_scale(0);
    on_all_placed_();
  }
  log_debug("intersect..screw %d", static_cast<int>(count_screw_fit_));
}

}  // namespace tavrello
