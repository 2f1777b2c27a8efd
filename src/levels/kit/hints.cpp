/*
 * Builds the moving hints that show the player what to do: pulsing rings and arrows, a hand that
 * repeats a path, and a cloud with a circling hand. Rings and arrows get their endless actions
 * while still invisible, so a caller has only to show them; the hand and the cloud start theirs on
 * request.
 */
#include "levels/kit/hints.h"

namespace tavrello {
namespace {

constexpr int kAboveTheLevel = 1000;
constexpr Vec2 kCloudHandAt{266, 658};

// A full beat lasts twice `each_way`: 0.8 s for a tool and 0.6 s for a hint.
Action beat(Pulse pulse, Seconds each_way) {
  return forever(scale_to(each_way, pulse.first), scale_to(each_way, pulse.second));
}

}  // namespace

Action tool_pulse(Pulse pulse) { return beat(pulse, 0.4s); }

Action hint_pulse(Pulse pulse) { return beat(pulse, 0.3s); }

Sprite& add_ring(Node& parent, const Ring& ring, int z) {
  Sprite& sprite = add_sprite(parent, "hint_round.png", {.at = ring.at, .z = z, .scale = 0, .visible = false});
  sprite.set_tint(ring.tint);
  // The ring keeps scale 0 until the delay is over, so showing it earlier reveals nothing yet.
  sprite.run(sequence(delay(ring.delay), hint_pulse(ring.pulse)));
  return sprite;
}

Sprite& add_hint_arrow(Node& parent, Vec2 at, int z) {
  Sprite& arrow = add_sprite(parent, "hint_arrow.png", {.at = at, .z = z, .visible = false});
  arrow.run(hint_pulse({1.1f, 1}));
  return arrow;
}

Sprite& add_rotate_hint(Node& parent, float scale, int z) {
  Sprite& arrow = add_sprite(parent, "screw_drivwer_rotate_hint_white.png", {.z = z, .scale = scale, .visible = false});
  arrow.run(sequence(delay(0.6s), forever(rotate_to(3s, -720))));
  return arrow;
}

void show_at(Sprite& hint, Vec2 at) {
  hint.set_position(at);
  hint.show();
}

void put_away(Sprite& ring) {
  // The pulse must stop first, or it would scale the ring up again.
  ring.stop_actions();
  ring.set_scale(0);
}

HintHand::HintHand(Node& parent)
    : hint_hand_(add_sprite(parent, "hint_hand_indication.png", {.z = kAboveTheLevel, .scale = 0})) {}

void HintHand::aim(const Aim& aim) {
  prepare(aim);
  show();
}

void HintHand::prepare(const Aim& aim) {
  // Without this the old path's loop would go on moving the hand along with the new one.
  hint_hand_.stop_actions();
  hint_hand_.set_position(aim.waits_at.value_or(aim.from));
  hint_hand_.set_visible(aim.waits_in_sight);
  // Each round takes 2 s: one of movement in sight and one hidden. The engine:: prefix picks the
  // actions over HintHand's own members of the same names.
  hint_hand_.run(sequence(delay(aim.delay),
                          forever(place_at(aim.from), engine::show(), move_to(1s, aim.to), engine::hide(), delay(1s))));
}

CloudHint::CloudHint(Node& parent)
    : cloud_hint_(add_layer(parent, {.z = kAboveTheLevel})),
      cloud_bubble_(add_sprite(cloud_hint_, "common_cloud.png", {.at = {256, 639}, .scale = 0})),
      cloud_round_(add_sprite(cloud_hint_, "common_round.png", {.at = {231, 652}, .scale = 0})),
      cloud_hand_(add_sprite(cloud_hint_, "common_hand.png", {.at = kCloudHandAt, .scale = 0})) {}

void CloudHint::show(Vec2 offset) {
  cloud_hint_.set_position(offset);
  cloud_hint_.set_scale(1);
  cloud_bubble_.run(sequence(delay(0.5s), scale_to(0.5s, 1)));
  // Spinning and circling start at 1.3 s, once the pictures have grown to full size.
  cloud_round_.run(sequence(delay(1s), scale_to(0.3s, 1), call([this] { spin_cloud_round(); })));
  cloud_hand_.run(sequence(delay(1s), scale_to(0.3s, 1), call([this] { circle_cloud_hand(); })));
}

void CloudHint::reset() {
  // The loops are stopped before the rotation and position are put back, as they would otherwise
  // change them again. The pictures keep their own scale; it is the layer's 0 that hides them.
  for (Sprite* picture : {&cloud_bubble_, &cloud_round_, &cloud_hand_}) picture->stop_actions();
  cloud_hint_.set_scale(0);
  cloud_round_.set_rotation(0);
  cloud_hand_.set_position(kCloudHandAt);
}

void CloudHint::spin_cloud_round() { cloud_round_.run(forever(rotate_to(6s, -720))); }

void CloudHint::circle_cloud_hand() {
  // A lap has six legs of 1 s. It ends at (264, 663), close to the starting place, so the next one
  // follows without a visible jump.
  cloud_hand_.run(forever(move_to(1s, {230, 628}), move_to(1s, {246, 587}), move_to(1s, {294, 583}),
                          move_to(1s, {316, 618}), move_to(1s, {301, 652}), move_to(1s, {264, 663})));
}

}  // namespace tavrello
