/*
 * Runs a swap as a chain of callbacks. The view's opening arms the screwdriver, the screws'
 * callback starts the swap, and timers on the level then aim the hand, send the old part away and
 * arm the new one. Dropping the new part on the target picks one of the two `fit` overloads by the
 * variant, and both end by arming the screws to be put back.
 */
#include "levels/kit/part_swap.h"

#include "app/sounds.h"

namespace tavrello {
namespace {

constexpr Rect kDropTarget{428, 474, 50, 50};
constexpr Aim kNewPartAim{.from = {100, 440}, .to = {438, 430}, .delay = 3s};
// SlideIn lowers the new part to one below this, 21, so that it passes behind the bracket.
constexpr int kBracketZ = 22;

}  // namespace

PartSwap::PartSwap(ZoomView& view, const ZoomScrewValues& screws, const SwapValues& values)
    : Element(view.level()),
      values_(values),
      old_part_(add_sprite(view.layer(), values.old_part, {.at = values.bay, .z = 20})),
      screws_(view, screws, [this] { start_swap(); }),
      new_part_(
          level(), view.add_zoom_tool(values.icon, kZoomToolPos[1]),
          {.copy = values.new_part, .carry_z = 100, .pulse = values.pulse_after_release, .settle = kZoomToolSettle}),
      hint_arrow_(add_hint_arrow(view.layer(), values.arrow, 30)) {
  if (const auto* slide = std::get_if<SlideIn>(&values.fitting)) {
    add_sprite(view.layer(), slide->bracket, {.at = slide->bracket_at, .z = kBracketZ});
  } else {
    installed_ = load_picture(std::get<Exchange>(values.fitting).installed);
  }
  view.when_open([this] { screws_.activate_zoom_screwdriver(); });
}

void PartSwap::start_swap() {
  const auto aim_new_part = [this] { level().hint_hand().aim(kNewPartAim); };
  const auto activate_new_part = [this] { new_part_.activate(Pulse{1, 0.9f}); };
  level().after(0.5s, aim_new_part);
  level().after(0.65s, [this] { slide_out_old_part(); });
  level().after(values_.ready_after, activate_new_part);
}

void PartSwap::slide_out_old_part() {
  // This refers into values_, a member, so the lambda may hold it by reference while the sequence
  // runs.
  const Departure& departure = values_.departure;
  const auto old_part_out_particle = [this, &departure] {
    if (!departure.swishes) return;
    play("Tool Entry & Exit 2.mp3");
    level().burst_at(departure.burst);
  };
  const auto raise_old_part = [this] { old_part_.set_z(50); };
  if (!departure.swishes) level().burst_at(departure.burst);
  // With the default times the part backs for 1 s, is raised, waits 0.2 s and leaves for 2 s, from
  // 130 left of the bay to 1500 right of it.
  old_part_.run(sequence(move_by(departure.backing, {-130, 0}), call(raise_old_part), delay(departure.pause),
                         call(old_part_out_particle), move_to(departure.leaving, values_.bay + Vec2{1500, 0})));
}

void PartSwap::touch_began(Vec2 touch_point) {
  if (new_part_.pick(touch_point)) hint_arrow_.show();
}

void PartSwap::touch_moved(Vec2 touch_point) {
  // A touch at (400, 450) makes a square reaching to (450, 500), which overlaps the target and
  // drops the part.
  if (new_part_.drag(touch_point) && square_at(touch_point, 50).meets(kDropTarget)) drop();
}

void PartSwap::touch_ended() {
  if (new_part_.release()) hint_arrow_.hide();
}

void PartSwap::drop() {
  log_debug("intersect..");
  level().lock_for(4s);
  hint_arrow_.hide();
  // Letting go here keeps the coming touch_ended from flying the part back to its slot.
  new_part_.let_go();
  new_part_.copy().set_position(values_.drop_at);
  std::visit([this](const auto& fitting) { fit(fitting); }, values_.fitting);
}

// The slide starts after 0.5 s and takes 1 s, so the 1.5 s timer below fires as it ends. The icon
// stays at the scale 0 that pick gave it, so the part cannot be picked again.
void PartSwap::fit(const SlideIn& /*fitting*/) {
  const auto lower_new_part = [this] { new_part_.copy().set_z(kBracketZ - 1); };
  new_part_.copy().run(sequence(delay(0.5s), call(lower_new_part), move_to(1s, values_.bay)));
  level().after(1.5s, [this] {
    old_part_.run(sequence(set_opacity(kDimmed), place_at({97, 485}), set_scale(0.4f)));
    screws_.arm_screw_refit();
  });
}

void PartSwap::fit(const Exchange& fitting) {
  // The old part may still be sliding, and would carry the new one out of the picture.
  old_part_.stop_actions();
  old_part_.set_picture(installed_);
  old_part_.set_position(values_.bay);
  if (fitting.burst) level().burst_at(*fitting.burst);

  constexpr Seconds kQuickFlight = 0.3s;
  new_part_.copy().run(sequence(move_to(kQuickFlight, kZoomToolPos[1]), set_scale(0)));
  new_part_.icon().run(sequence(delay(kQuickFlight + fitting.icon_after), set_opacity(kDimmed), set_scale(1)));
  level().after(kQuickFlight, [this] { screws_.arm_screw_refit(); });
}

}  // namespace tavrello
