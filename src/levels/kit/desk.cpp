/*
 * Leads the player through a repair as a chain of steps, each made possible by the one before.
 * Turning the desk round arms the tap on the old part, removing that activates the new part,
 * plugging it in arms the turn back, and turning back arms the power button. The flags record
 * which tap is awaited, and timers put off the arming. The steps share one ring and one map of
 * pictures, which lists of changes rearrange at each turn.
 */
#include "levels/kit/desk.h"

#include <algorithm>
#include <array>

#include "app/sounds.h"

namespace tavrello {
namespace {

constexpr std::array<Vec2, 3> kToolPos{{{255, 131}, {488, 127}, {725, 125}}};
constexpr Vec2 kPowerButtonAt{661, 314};
constexpr int kDeskZ = 10;

// The layer owns the sprites and the map only points to them. Each part named in a Change needs a
// row here, and so does old_part_back, because the later at() lookups throw for an absent part.
std::map<DeskPart, Sprite*> add_pictures(Layer& desk, const std::vector<DeskPicture>& rows) {
  std::map<DeskPart, Sprite*> pictures;
  for (const DeskPicture& row : rows) {
    pictures[row.part] =
        &add_sprite(desk, row.picture, {.at = row.at, .z = row.z, .scale = row.scale, .visible = row.visible});
  }
  return pictures;
}

}  // namespace

// Only a reference to `values` is kept, so it must outlive the desk. The layer is declared before
// the pictures, ring and button because they are added to it during initialisation.
Desk::Desk(Level& level, const DeskValues& values)
    : Element(level),
      values_(values),
      panel_(level, std::array{"ph1_panel_tool_1.png", values.new_part.icon, "ph1_panel_tool_4.png"}, kToolPos),
      new_part_(level, panel_.panel_tool(2), values.new_part.tool),
      desk_layer_(add_layer(level, {.z = kDeskZ, .scale = 0})),
      pictures_(add_pictures(desk_layer_, values.pictures)),
      step_hint_(add_ring(desk_layer_, {.pulse = {0.5f, 0.65f}, .delay = 1.5s}, 100)),
      power_button_(add_sprite(desk_layer_, "ph1_pc_on_Btn.png", {.at = kPowerButtonAt, .z = 20, .visible = false})),
      system_on_(add_sprite(desk_layer_, "ph1_system_on.png", {.at = {419, 434}, .z = 30, .opacity = 0})),
      last_screen_(values.last_screen != nullptr ? load_picture(values.last_screen) : nullptr) {
  desk_layer_.run(sequence(delay(0.5s), call(play_popup_sound), scale_to(0.5s, 1)));
  show_at(step_hint_, values.to_back.ring);
  level.hint_hand().prepare(values.new_part.hand);
}

void Desk::touch_began(Vec2 touch_point) {
  // The desk reaches full scale 1 s after it is made, 0.5 s of delay and 0.5 s of growth; earlier
  // taps are ignored.
  if (!is_turned_ && desk_layer_.scale().x >= 1 && taps(touch_point, values_.to_back.target)) turn_to_back();
  if (is_unplug_armed_ && taps(touch_point, values_.plug)) unplug();
  if (new_part_.pick(touch_point)) show_at(step_hint_, values_.new_part.ring);
  if (is_turn_back_armed_ && taps(touch_point, values_.to_front.target)) turn_to_front();
  if (is_power_armed_ && power_button_.box().contains(touch_point)) press_power();
}

void Desk::touch_moved(Vec2 touch_point) {
  if (!new_part_.drag(touch_point)) return;
  // One port that meets its target is enough; with an empty list the part can never be plugged in.
  if (std::ranges::any_of(values_.new_part.ports, [this](const Port& port) { return reaches(port); })) plug_in();
}

void Desk::touch_ended() {
  if (new_part_.release()) step_hint_.hide();
}

// Visibility and rotation are set every time, so a Change that leaves them out shows its picture
// unrotated. Depth and position stay as they were unless given.
void Desk::apply(const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    Sprite& picture = *pictures_.at(change.part);
    picture.set_visible(change.visible);
    picture.set_rotation(change.rotation);
    if (change.z) picture.set_z(*change.z);
    if (change.at) picture.set_position(*change.at);
  }
}

void Desk::turn(const Turn& turn) {
  level().acknowledge_tap(turn.burst, 1.5s);
  apply(turn.changes);
}

void Desk::turn_to_back() {
  is_turned_ = true;
  turn(values_.to_back);
  show_at(step_hint_, values_.plug.corner());
  // touch_began tests the plug straight after the turn, so arming it at once would let a single
  // tap do both.
  const auto arm_unplug = [this] { is_unplug_armed_ = true; };
  level().after(1s, arm_unplug);
}

void Desk::unplug() {
  is_unplug_armed_ = false;
  step_hint_.hide();
  // The old part is raised and slides off to the right for 1 s; the new one can be picked up half
  // a second after that.
  pictures_.at(DeskPart::old_part_back)->run(sequence(set_z(200), move_by(1s, {2000, 0}), hide()));
  const auto activate_new_part = [this] { new_part_.activate(kToolPulse); };
  level().after(1.5s, activate_new_part);
}

bool Desk::reaches(const Port& port) const {
  const Rect box = new_part_.copy().box();
  // For a box 80 wide centred on (300, 200), the right-edge case gives (340, 200).
  const Vec2 corner = box.centre() + Vec2{port.from_right_edge ? box.width / 2 : 0, 0};
  return square_at(corner, port.square).meets(port.target);
}

void Desk::plug_in() {
  new_part_.let_go();
  step_hint_.hide();
  apply(values_.new_part.changes);
  // A loose cable stays in sight where it is plugged in. Any other part's dragged copy vanishes,
  // leaving the pictures changed above to show the result.
  if (const auto& cable = values_.new_part.cable) {
    new_part_.copy().set_position(cable->plugged_at);
  } else {
    new_part_.copy().set_scale(0);
  }
  level().after(0.2s, [this] { arm_turn_back(); });
}

void Desk::arm_turn_back() {
  is_turn_back_armed_ = true;
  new_part_.dim();
  new_part_.icon().set_scale(1);
  show_at(step_hint_, values_.to_front.ring);
}

void Desk::turn_to_front() {
  is_turn_back_armed_ = false;
  turn(values_.to_front);
  if (const auto& cable = values_.new_part.cable) {
    new_part_.copy().set_position(cable->tucked_at);
    // One below the desk layer's z of 10, so the cable lies behind it.
    new_part_.copy().set_z(kDeskZ - 1);
  }
  step_hint_.hide();
  // The ring returns at the power button after 0.5 s, half a second before the button can be
  // pressed.
  step_hint_.run(sequence(delay(0.5s), place_at(kPowerButtonAt), show(), hint_pulse({0.35f, 0.25f})));
  const auto arm_power_button = [this] { is_power_armed_ = true; };
  level().after(1s, arm_power_button);
}

void Desk::press_power() {
  is_power_armed_ = false;
  step_hint_.hide();
  power_button_.show();
  system_on_.run(fade_to(1s, kOpaque));
  if (last_screen_) {
    const auto show_last_screen = [this] { system_on_.set_picture(last_screen_); };
    // This runs beside the fade above, which ends at 1 s. At 1.5 s the sprite turns transparent
    // before its picture is swapped, so the swap is not seen, and the last screen is fully lit at
    // 2 s.
    system_on_.run(sequence(delay(1.5s), set_opacity(0), call(show_last_screen), fade_to(0.5s, kOpaque)));
  }
  level().power_on(values_.ending);
}

}  // namespace tavrello
