/*
 * Has the player take out four screws, one after another. Dragging the screwdriver onto the
 * current head seats it, a completed turning gesture takes the screw out, and once the flight time
 * is over the next screw becomes current. count_screw_ selects the screw for all of these steps,
 * so it must not rise before the removal has finished using it. The heads have no size until
 * show_heads is called.
 */
#include "levels/kit/case_screws.h"

#include <optional>
#include <utility>

#include "app/sounds.h"

namespace tavrello {
namespace {

struct Place {
  Vec2 screw_pos;
  Vec2 hand;
  Vec2 arrow;
  // An offset for the cloud hint, not a place: the first screw's zero shows the cloud unmoved,
  // while an empty value shows none.
  std::optional<Vec2> cloud;
  Vec2 screw_drop_pos;
  Vec2 burst;
  const char* log;
  // Points round the screw, handed to its TurningGesture as the path to follow.
  std::vector<Vec2> point_rotate;
};

// clang-format off
const std::array<Place, kCaseScrewCount> kPlaces{{
    {.screw_pos = {441, 526}, .hand = {457, 501}, .arrow = {441, 530}, .cloud = Vec2{0, 0},
     .screw_drop_pos = {300, 244}, .burst = {441, 528}, .log = "inetersect val_incremnt.. %d ",
     .point_rotate = {{416, 553}, {406, 538}, {407, 521}, {413, 506}, {427, 498}, {445, 495}, {465, 505}, {475, 519},
                      {476, 537}, {465, 552}, {459, 561}, {446, 568}, {435, 567}, {424, 564}, {415, 554}}},
    {.screw_pos = {598, 526}, .hand = {613, 506}, .arrow = {597, 528}, .cloud = Vec2{120, -30},
     .screw_drop_pos = {350, 245}, .burst = {598, 526}, .log = "inetersect val_incremnt1.. %d ",
     .point_rotate = {{564, 541}, {560, 524}, {576, 504}, {601, 493}, {617, 500}, {626, 516},
                      {627, 549}, {599, 562}, {571, 555}, {566, 540}, {561, 522}, {569, 508}}},
    {.screw_pos = {443, 242}, .hand = {455, 250}, .arrow = {437, 243}, .cloud = {},
     .screw_drop_pos = {323, 219}, .burst = {443, 241}, .log = "inetersect val_incremnt2.. %d ",
     .point_rotate = {{409, 222}, {425, 207}, {454, 207}, {467, 234}, {468, 264}, {455, 277},
                      {427, 278}, {412, 262}, {404, 242}, {408, 221}, {422, 208}, {433, 207}}},
    {.screw_pos = {621, 249}, .hand = {652, 239}, .arrow = {619, 250}, .cloud = {},
     .screw_drop_pos = {371, 220}, .burst = {624, 246}, .log = "inetersect val_incremnt3.. %d ",
     .point_rotate = {{615, 281}, {590, 268}, {589, 243}, {608, 219}, {647, 231}, {650, 252},
                      {636, 278}, {621, 284}, {597, 281}, {590, 269}, {588, 243}, {588, 243}}},
}};
// clang-format on

constexpr float kCheckpointSquare = 40;

void play_putdown_sound() { play("putdown.mp3"); }

}  // namespace

CaseScrews::CaseScrews(Level& level, Sprite& icon, const CaseScrewValues& values, Callback on_all_out)
    : Element(level),
      values_(values),
      on_all_out_(std::move(on_all_out)),
      screwdriver_(level, icon, {.copy = values.screwdriver, .grip = {70, 15}}, values.tip, {level, 0.8f, 20}),
      cloud_(level) {
  // The loose screw waits invisibly on the same spot as the head and one z higher, so that
  // drop_on_bench can swap one for the other in place.
  for (std::size_t k = 0; k < kCaseScrewCount; ++k) {
    const Place& place = kPlaces.at(k);
    screws_.push_back({
        .screw_head = add_sprite(level, "screew_back.png", {.at = place.screw_pos, .z = 5, .scale = 0}),
        .screw_removed = add_sprite(level, "screw_Remove.png", {.at = place.screw_pos, .z = 6, .visible = false}),
        .screw_hint = add_ring(level, {.at = place.screw_pos, .pulse = values.ring, .tint = kGreen}, 10),
        .gesture = {place.point_rotate, {values.finger_squares.at(k), kCheckpointSquare}, place.log},
    });
  }
  // This only loads the hand's path; unlike aim(), prepare() does not call show().
  level.hint_hand().prepare(aim_at(0));
}

void CaseScrews::show_heads() {
  for (Screw& screw : screws_) screw.screw_head.set_scale(1);
}

void CaseScrews::clear_bench() {
  for (Screw& screw : screws_) screw.screw_removed.set_scale(0);
}

// `screw` must be below kCaseScrewCount, as at() throws beyond it. take_out checks this before it
// asks for the next screw.
Aim CaseScrews::aim_at(std::size_t screw) const {
  return {.from = {326, 142}, .to = kPlaces.at(screw).hand, .delay = values_.aim_delays.at(screw)};
}

void CaseScrews::touch_began(Vec2 touch_point) {
  // The ring marks the goal while the tool is in hand; touch_ended hides it again on release.
  if (screwdriver_.pick(touch_point)) current().screw_hint.show();
}

void CaseScrews::touch_moved(Vec2 touch_point) {
  // With all four screws out there is no current one, and current() would throw.
  if (count_screw_ == kCaseScrewCount) return;
  if (screwdriver_.drag_onto(touch_point, current().screw_head.box())) seat();
  // This comes after the drag test, so the touch that seats the screwdriver is also the first one
  // passed to the gesture.
  if (current().is_rotate_mode && current().gesture.turn(touch_point)) take_out();
}

void CaseScrews::touch_ended() {
  if (screwdriver_.tool().release()) current().screw_hint.hide();
}

// The turning arrow stands for the screwdriver from here on.
void CaseScrews::seat() {
  const Place& place = kPlaces.at(count_screw_);
  current().is_rotate_mode = true;
  // The ring loses its size and its pulse, so a later show() from touch_began cannot bring it back
  // for this screw.
  put_away(current().screw_hint);
  screwdriver_.seat(place.arrow);
  if (place.cloud) cloud_.show(*place.cloud);
}

void CaseScrews::take_out() {
  level().lock_for(3s);
  cloud_.reset();
  drop_on_bench();
  screwdriver_.lift();
  level().after(kFlightTime, [this] { next_screw(); });

  // The count has not risen yet, so the next screw is count_screw_ + 1. For the last one, 3 + 1 <
  // 4 fails: the icon goes back dimmed, the hand is hidden and the owner is told.
  if (count_screw_ + 1 < kCaseScrewCount) {
    screwdriver_.tool().return_icon();
    level().hint_hand().aim(aim_at(count_screw_ + 1));
  } else {
    screwdriver_.tool().return_icon_dimmed(1);
    level().hint_hand().hide();
    on_all_out_();
  }
}

void CaseScrews::drop_on_bench() {
  const Place& place = kPlaces.at(count_screw_);
  const auto screw_out_particle = [this, at = place.burst] { level().burst_at(at); };
  // Both sprites wait 0.15 s, so the head vanishes just as the loose screw appears. The screw
  // lands at 0.45 s, and only then does the burst go off, back where the screw had been.
  current().screw_head.run(sequence(delay(0.15s), set_scale(0)));
  current().screw_removed.run(sequence(delay(0.15s), show(), call(play_putdown_sound),
                                       move_to(0.3s, place.screw_drop_pos), call(screw_out_particle)));
}

void CaseScrews::next_screw() {
  Enable_touch();
  // After the fourth screw the count is 4 and the screwdriver is not activated again.
  if (++count_screw_ == kCaseScrewCount) return;
  activate_screwdriver();
  // The count already includes the screw just removed, so this applies to the third and fourth
  // screws.
  if (values_.stays_held && count_screw_ >= 2) screwdriver_.tool().mark_held();
}

}  // namespace tavrello
