/*
 * Walks the computer through its stages: a tap turns the closed case, the screws come out, a
 * second tap opens it, and a press on the power button ends the level. Both case taps share one
 * target, so state tells the stages apart: the closed picture's scale, then `is_case_open_armed_`,
 * and at the end `is_power_armed_`. The repair between opening and power belongs to the level,
 * which is called through `on_opened_` and answers with `arm_power_button`.
 */
#include "levels/kit/tower.h"

namespace tavrello {
namespace {

constexpr std::array<Vec2, 4> kToolPos{{{255, 131}, {446, 127}, {610, 125}, {785, 129}}};
constexpr Rect kTapTarget{526, 407, 50, 50};
constexpr Ring kTapRing{.at = {523, 422}, .pulse = {0.5f, 0.65f}, .delay = 0.6s};

// A level without the arrow keeps it at scale 0, so that the steps need not ask.
Sprite& add_click_here(Level& level, bool is_wanted) {
  Sprite& arrow = add_sprite(level, "click here.png", {.at = {405, 411}, .z = 200, .visible = false});
  if (!is_wanted) arrow.set_scale(0);
  arrow.run(forever(move_by(0.5s, {20, 0}), move_by(0.5s, {-20, 0})));
  arrow.run(sequence(delay(1s), show()));
  return arrow;
}

}  // namespace

// `panel_` has to be declared ahead of `screws_`, whose initializer already asks it for the icon
// in slot 1.
Tower::Tower(Level& level, const TowerValues& values)
    : Element(level),
      values_(values),
      panel_(level, values.panel, kToolPos),
      pc_closed_(add_sprite(level, "ph1_cpu_1.png", {.at = {513, 392}, .z = 5, .scale = 0})),
      pc_side_(add_sprite(level, "ph1_cpu_2.png", {.at = {527, 387}, .z = 5, .scale = 0})),
      pc_open_view_(add_sprite(level, "ph1_pc_open_view.png", {.at = values.open_view_at, .z = 5, .scale = 0})),
      screws_(level, panel_tool(1), values.screws, [this] { this->level().after(0.45s, [this] { arm_case_open(); }); }),
      start_hint_(add_ring(level, kTapRing, 10)),
      case_open_hint_(add_ring(level, kTapRing, 10)),
      pc_last_(add_sprite(level, "ph1_computer_last.png", {.at = {510, 390}, .z = 10, .visible = false})),
      system_on_(add_sprite(level, "ph1_system_on.png", {.at = {421, 431}, .z = 10, .opacity = 0})),
      power_button_(add_sprite(level, "ph1_pc_off_btn.png", {.at = {660, 311}, .z = 10, .visible = false})),
      power_hint_(add_ring(level, {.at = {659, 313}, .pulse = {0.5f, 0.4f}}, 20)),
      click_here_(add_click_here(level, values.has_click_here)) {
  pc_closed_.run(sequence(delay(0.3s), scale_to(0.3s, 1)));
  start_hint_.show();
}

void Tower::touch_began(Vec2 touch_point) {
  // The scale doubles as the state: it is below 1 while the picture grows in and 0 once `turn` has
  // hidden it, so the case turns a single time.
  if (pc_closed_.scale().x >= 1 && taps(touch_point, kTapTarget)) turn();
  if (is_case_open_armed_ && taps(touch_point, kTapTarget)) open();
  if (is_power_armed_ && power_button_.box().contains(touch_point)) press_power();
}

void Tower::acknowledge_tap(Seconds lock) {
  click_here_.hide();
  level().acknowledge_tap(kTapTarget.corner(), lock);
}

void Tower::turn() {
  acknowledge_tap(1.5s);
  start_hint_.hide();
  pc_closed_.set_scale(0);
  pc_side_.set_scale(1);
  screws_.show_heads();
  if (values_.first_aim) level().hint_hand().aim(*values_.first_aim);
  level().after(values_.screwdriver_delay, [this] {
    screws_.activate_screwdriver();
    if (values_.shows_first_hand) level().hint_hand().show();
  });
}

void Tower::arm_case_open() {
  is_case_open_armed_ = true;
  case_open_hint_.show();
  click_here_.show();
}

void Tower::open() {
  // Disarmed before anything else, since the target stays where it is and a further tap there must
  // not open the case twice.
  is_case_open_armed_ = false;
  acknowledge_tap(values_.open_lock);
  case_open_hint_.hide();
  screws_.clear_bench();
  pc_side_.set_scale(0);
  pc_open_view_.set_scale(1);
  // Comes last, so that the level's step finds the open view already showing.
  on_opened_();
}

void Tower::arm_power_button() {
  is_power_armed_ = true;
  pc_open_view_.hide();
  // The arrow that pointed at the case is used again, now to the left of the power button.
  click_here_.set_position({576, 308});
  for (Sprite* picture : {&pc_last_, &power_button_, &power_hint_, &click_here_}) picture->show();
}

void Tower::press_power() {
  is_power_armed_ = false;
  click_here_.hide();
  power_hint_.hide();
  power_button_.set_picture(power_button_on_);
  system_on_.run(fade_to(1s, kOpaque));
  level().power_on(values_.ending);
}

}  // namespace tavrello
