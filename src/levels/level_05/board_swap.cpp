/*
 * Runs the motherboard exchange as a chain in which each finished step arms the next. The parts
 * leave in the order ram1, ram2, fan, lan_card, then the new board is dragged in, and the parts
 * return as ram1, ram2, lan_card, fan. Two optionals hold the state: to_tap_ names the part that a
 * tap may remove and to_refit_ the one that may be dragged home, while part_held_ tells whether
 * that drag is under way. The fan has no tap step; its screws trigger its flight, and they go back
 * in after it.
 */
#include "levels/level_05/board_swap.h"

#include <algorithm>
#include <utility>

#include "app/sounds.h"

namespace tavrello {
namespace {

struct TapOut {
  Vec2 ring{};
  Rect target{};
  float reach = 0;
  Vec2 burst{};
};

struct Refit {
  Vec2 hand_from;
  Vec2 hand_to;
  Pulse pulse;
  Pulse pulse_after_release;
  Vec2 ring;
  Vec2 target;
  Vec2 burst;
};

// One row of kParts. The table and parts_ are both indexed by the Part enum, so rows must keep its
// order: kParts[fan] is the fourth row. A new order in one place needs the same order in the
// other.
struct PartValues {
  const char* picture;
  Vec2 home;
  Vec2 parked;
  bool lies_down;  // while it is parked
  TapOut tap;      // the fan needs none: it leaves with its last screw
  Refit refit;
};

constexpr float kParkedScale = 0.7f;
constexpr float kLyingDown = -90;
constexpr Pulse kShrinking{0.6f, kParkedScale};
constexpr Pulse kSwelling{0.75f, kParkedScale};

// clang-format off
constexpr std::array<PartValues, 4> kParts{{
    {.picture = "ram_object.png", .home = {364, 505}, .parked = {292, 123}, .lies_down = true,
     .tap = {.ring = {368, 492}, .target = {369, 504, 100, 100}, .reach = 150, .burst = {377, 512}},
     .refit = {.hand_from = {250, 100}, .hand_to = {371, 536},
               .pulse = kShrinking, .pulse_after_release = kShrinking,
               .ring = {371, 513}, .target = {370, 513}, .burst = {362, 518}}},
    {.picture = "ram_object.png", .home = {407, 505}, .parked = {525, 123}, .lies_down = true,
     .tap = {.ring = {412, 498}, .target = {411, 517, 100, 100}, .reach = 150, .burst = {411, 517}},
     .refit = {.hand_from = {480, 100}, .hand_to = {415, 520},
               .pulse = kShrinking, .pulse_after_release = kSwelling,
               .ring = {419, 515}, .target = {417, 511}, .burst = {402, 530}}},
    {.picture = "02_Lan_card_object.png", .home = {281, 285}, .parked = {734, 108}, .lies_down = false,
     .tap = {.ring = {273, 273}, .target = {273, 283, 100, 100}, .reach = 100, .burst = {273, 283}},
     .refit = {.hand_from = {692, 64}, .hand_to = {259, 272},
               .pulse = kSwelling, .pulse_after_release = kSwelling,
               .ring = {279, 276}, .target = {281, 281}, .burst = {269, 273}}},
    {.picture = "fan_object.png", .home = {739, 422}, .parked = {926, 119}, .lies_down = false,
     .tap = {},
     .refit = {.hand_from = {918, 93}, .hand_to = {713, 405},
               .pulse = kSwelling, .pulse_after_release = kSwelling,
               .ring = {738, 418}, .target = {741, 413}, .burst = {735, 427}}},
}};
// clang-format on

constexpr ToolValues kNewBoard{.copy = "mother_bord_new.png",
                               .copy_scale = 0.3f,
                               .carry_z = 100,
                               .icon_scale = 0.7f,
                               .pulse = {0.7f, 0.6f},
                               .settle = kZoomToolSettle};
constexpr Aim kNewBoardAim{
    .from = {139, 463}, .to = {611, 423}, .delay = 0.7s, .waits_in_sight = true, .waits_at = Vec2{120, 464}};
constexpr Rect kBoardTarget{602, 436, 50, 50};

// The transform keeps the order of kParts, so each sprite lands at the index of its own row. Depth
// 20 leaves room below for the new board, which later sinks to 10.
std::array<Sprite*, 4> add_parts(Node& view) {
  std::array<Sprite*, 4> parts{};
  std::ranges::transform(kParts, parts.begin(), [&](const PartValues& part) {
    return &add_sprite(view, part.picture, {.at = part.home, .z = 20});
  });
  return parts;
}

}  // namespace

// The screw callback uses parts_, which is filled before screws_ is built. The first tap is armed
// in the body because arm_tap needs part_hint_, the last of the members built here.
BoardSwap::BoardSwap(ZoomView& view, const ZoomScrewValues& fan_screws)
    : Element(view.level()),
      view_(view),
      parts_(add_parts(view.layer())),
      screws_(view, fan_screws, [this] { fly_out(fan); }),
      new_board_(level(), view.add_zoom_tool("motherboard_tool.png", kZoomToolPos[1]), kNewBoard),
      part_hint_(add_ring(view.layer(), {.pulse = {0.6f, 0.7f}}, 25)) {
  arm_tap(ram1);
  view.when_open([this] { screws_.light_screwdriver(); });
}

void BoardSwap::touch_began(Vec2 touch_point) {
  if (!view_.is_zoom_active()) return;
  if (to_tap_ && taps(touch_point, kParts[*to_tap_].tap.target, kParts[*to_tap_].tap.reach)) tap_out(*to_tap_);
  if (new_board_.pick(touch_point)) ring_target({583, 445});
  if (to_refit_ && parts_[*to_refit_]->box().contains(touch_point)) pick(*to_refit_);
}

void BoardSwap::touch_moved(Vec2 touch_point) {
  if (new_board_.drag(touch_point) && square_at(touch_point, 100).meets(kBoardTarget)) drop_new_board();
  if (!to_refit_ || !part_held_) return;
  parts_[*to_refit_]->set_position(touch_point);
  // Both squares are made alike, so they overlap while the finger is less than 50 from the target
  // on each axis. For ram1 at {370, 513}, a finger at {410, 540} is 40 and 27 away and puts it
  // back.
  if (square_at(touch_point, 50).meets(square_at(kParts[*to_refit_].refit.target, 50))) put_back(*to_refit_);
}

void BoardSwap::touch_ended() {
  if (new_board_.release()) part_hint_.hide();
  // After a successful put_back both conditions are false, so lifting the finger does not send the
  // placed part away again.
  if (to_refit_ && part_held_) send_back(*to_refit_);
}

// The ring is a little larger round the goal of a drag than round a thing to tap.
void BoardSwap::ring_target(Vec2 point) {
  show_at(part_hint_, point);
  part_hint_.stop_actions();
  part_hint_.run(hint_pulse({0.7f, 0.8f}));
}

void BoardSwap::arm_tap(Part part) {
  to_tap_ = part;
  show_at(part_hint_, kParts[part].tap.ring);
}

void BoardSwap::tap_out(Part part) {
  // Cleared before the flight, so a second tap does nothing until on_parked arms the next part.
  to_tap_.reset();
  part_hint_.hide();
  level().acknowledge_tap(kParts[part].tap.burst, 2.5s);
  fly_out(part);
  if (part == lan_card) level().hint_hand().aim(kNewBoardAim);
}

void BoardSwap::fly_out(Part part) {
  const PartValues& values = kParts[part];
  // Memory turns before it travels: 0.2s of waiting and 0.3s of turning put its landing 0.5s plus
  // kFlightTime after the call. The other parts skip the turn and land 0.3s sooner.
  Action lie_down = values.lies_down ? sequence(set_z(50), rotate_to(0.3s, kLyingDown)) : sequence();
  parts_[part]->run(sequence(delay(0.2s), std::move(lie_down),
                             together(move_to(kFlightTime, values.parked), scale_to(kFlightTime, kParkedScale)),
                             call([this, part] { on_parked(part); })));
}

void BoardSwap::on_parked(Part part) {
  switch (part) {
    case ram1:
      return arm_tap(ram2);
    case ram2:
      return screws_.activate_zoom_screwdriver();
    case fan:
      return level().after(0.5s, [this] { arm_tap(lan_card); });
    case lan_card:
      return activate_new_part();
  }
}

void BoardSwap::activate_new_part() { new_board_.activate(kNewBoard.pulse); }

void BoardSwap::drop_new_board() {
  log_debug("intersect..motherboard");
  part_hint_.hide();
  new_board_.let_go();
  new_board_.dim();
  new_board_.icon().set_scale(0.6f);
  new_board_.copy().set_position(view_.zoom_board().position());
  new_board_.copy().set_scale(1);
  view_.zoom_board().hide();
  level().burst_at({582, 424});
  level().lock_for(4s);
  aim_part(ram1);
  // The board was carried at depth 100. Unless it sinks to 10, it would cover the parts, which sit
  // at 20, once they are due to return.
  const auto sink_new_board = [this] { new_board_.copy().set_z(10); };
  level().after(0.5s, sink_new_board);
  level().after(0.5s, [this] { arm_part_refit(ram1); });
}

void BoardSwap::arm_part_refit(Part part) {
  to_refit_ = part;
  parts_[part]->run(tool_pulse(kParts[part].refit.pulse));
  // For ram1 the hand was already aimed in drop_new_board, half a second before this call.
  if (part != ram1) aim_part(part);
}

void BoardSwap::aim_part(Part part) {
  const Refit& refit = kParts[part].refit;
  level().hint_hand().aim({.from = refit.hand_from, .to = refit.hand_to, .delay = 1s, .waits_in_sight = true});
}

void BoardSwap::pick(Part part) {
  part_held_ = true;
  level().hint_hand().hide();
  Tap_Sound();
  parts_[part]->stop_actions();
  parts_[part]->set_z(100);
  parts_[part]->run(rotate_to(0.3s, 0));
  ring_target(kParts[part].refit.ring);
}

void BoardSwap::put_back(Part part) {
  part_held_ = false;
  to_refit_.reset();
  part_hint_.hide();
  Sprite& picture = *parts_[part];
  picture.stop_actions();
  picture.set_position(kParts[part].home);
  picture.set_rotation(0);
  picture.set_scale(1);
  level().burst_at(kParts[part].refit.burst);
  // Part{part + 1} walks the enum, for example from ram2 (1) to lan_card (2). The fan is taken out
  // first because 3 + 1 would index past the end of the tables.
  level().after(0.5s, [this, part] { part == fan ? screws_.arm_screw_refit() : arm_part_refit(Part{part + 1}); });
}

// Leaves to_refit_ set, so the same part can be picked up again. Touch is off during the flight
// and only resume_part restores it, so anything that stops the part's actions earlier would leave
// input disabled.
void BoardSwap::send_back(Part part) {
  const PartValues& values = kParts[part];
  part_held_ = false;
  part_hint_.hide();
  Disable_touch();
  const auto resume_part = [this] {
    Enable_touch();
    level().hint_hand().show();
  };
  parts_[part]->run(
      sequence(together(move_to(kFlightTime, values.parked), rotate_to(kFlightTime, values.lies_down ? kLyingDown : 0)),
               delay(kZoomToolSettle), call(resume_part), tool_pulse(values.refit.pulse_after_release)));
}

}  // namespace tavrello
