/*
 * Takes an eraser over two modules, one after the other. Once the view is open the eraser can be
 * picked; dragging it onto the contact box takes the module out, and from then on moves wipe away
 * the dust points near the finger. When none are left the module goes back, the eraser flies home,
 * and either the next module starts or the view closes. `clean_modules_` indexes `kModules` and
 * `modules_` alike, so delayed steps depend on whether they read it before or after it moves on.
 */
#include "levels/level_01/memory_cleaning.h"

#include <array>

namespace tavrello {
namespace {

struct ModuleValues {
  Vec2 slot;
  Aim hand;
  Rect contact;  // the eraser takes the module out here
  Seconds contact_lock;
  Vec2 burst;
  Seconds clean_lock;
};

// clang-format off
constexpr std::array<ModuleValues, 2> kModules{{
    {.slot = {475, 435}, .hand = {{113, 557}, {500, 435}}, .contact = {452, 450, 50, 50}, .contact_lock = 0s,
     .burst = {468, 436}, .clean_lock = 3s},
    {.slot = {531, 430}, .hand = {{113, 557}, {548, 426}}, .contact = {554, 449, 50, 50}, .contact_lock = 0.4s,
     .burst = {511, 436}, .clean_lock = 4s},
}};

// Along the contacts of a module lying out.
const std::vector<Vec2> kDustPoints{
    {335, 365}, {350, 368}, {366, 371}, {377, 373}, {401, 378}, {409, 385}, {425, 396}, {444, 398},
    {469, 406}, {472, 412}, {499, 422}, {654, 468}, {628, 459}, {600, 454}, {586, 448}, {563, 437},
    {535, 433}, {515, 426}, {493, 420}, {453, 411}, {392, 393}, {351, 384}, {363, 376}};
// clang-format on

constexpr float kRubReach = 20;
// Equals the 0.2 s wait plus the 0.2 s swing in `put_module_back`, so the module appears in its
// slot just as the one outside vanishes.
constexpr Seconds kPutBackTime = 0.4s;

// A bubble in which a hand rubs to and fro.
Layer& add_hint_popup(Level& level) {
  constexpr Vec2 kLeft{728, 535};
  constexpr Vec2 kRight{826, 563};
  Layer& popup = add_layer(level, {.z = 1000, .scale = 0});
  add_sprite(popup, "p1_hint_ram.png", {.at = {716, 581}});
  Sprite& hand = add_sprite(popup, "common_hand.png", {.at = kLeft});
  hand.run(forever(delay(0.1s), move_to(0.4s, kRight), move_to(0.4s, kLeft)));
  return popup;
}

}  // namespace

MemoryCleaning::MemoryCleaning(ZoomView& view)
    : Element(view.level()),
      view_(view),
      eraser_(level(), view.add_zoom_tool("ph1_zoom_panelEraser.png", {88, 594}, 1, {0, -9}),
              {.copy = "ph1_zoom_eraser_move.png"}),
      rub_sound_(level(), "cotton rub.mp3", 0.55s),
      hint_arrow_(add_hint_arrow(view.layer(), {512, 484}, 200)),
      hint_popup_(add_hint_popup(level())) {
  // Lit from the start, but not to be picked until `activate` runs in the step below.
  eraser_.icon().set_opacity(kOpaque);
  for (const ModuleValues& module : kModules) {
    // Each module starts with its own copy of the dust points, because `rub` erases from that
    // list.
    modules_.push_back({
        .ram_in_slot = add_sprite(view.layer(), "ph1_zoom_stand_ram.png", {.at = module.slot, .z = 20}),
        .ram_out = add_sprite(view.layer(), "ph1_zoom_ram_dust_use.png", {.at = {487, 443}, .z = 21, .visible = false}),
        .dust_point = kDustPoints,
    });
  }
  view.when_open([this] {
    eraser_.activate(kToolPulse);
    level().hint_hand().aim(kModules.front().hand);
  });
}

void MemoryCleaning::touch_began(Vec2 touch_point) {
  if (eraser_.pick(touch_point)) hint_arrow_.show();
}

void MemoryCleaning::touch_moved(Vec2 touch_point) {
  // Nothing below may run without a held eraser: after the second module `clean_modules_` is 2 and
  // `current()` would throw, but `fly_home` has let the tool go by then.
  if (!eraser_.drag(touch_point)) return;
  // One move can go through several stages, since the module taken out here is already rubbed by
  // the next line.
  if (!current().is_ram_out && eraser_.copy().box().meets(kModules.at(clean_modules_).contact)) take_out();
  if (current().is_ram_out) rub(touch_point);
  if (current().dust_point.empty()) finish_module();
}

void MemoryCleaning::touch_ended() {
  if (eraser_.release()) hint_arrow_.hide();
}

void MemoryCleaning::take_out() {
  current().is_ram_out = true;
  current().ram_in_slot.hide();
  current().ram_out.show();
  hint_popup_.set_scale(1);
  hint_arrow_.hide();

  const Seconds lock = kModules.at(clean_modules_).contact_lock;
  if (lock == 0s) return;
  level().lock_for(lock);
  // A lift inside the lock is never delivered, and would leave the eraser hanging in mid-air.
  level().schedule_once("catch_lift", lock, [this] {
    // A finger that is still down needs no help, as its lift comes after the lock.
    if (!level().has_touch()) touch_ended();
  });
}

void MemoryCleaning::rub(Vec2 touch_point) {
  // Equal squares hung alike meet when their points are less than 20 apart on both axes. A finger
  // at (335, 365) clears (335, 365), (350, 368) and (351, 384), but not (366, 371), which is 31
  // away.
  const auto rubbed = std::erase_if(current().dust_point, [&](Vec2 dust) {
    return square_at(touch_point, kRubReach).meets(square_at(dust, kRubReach));
  });
  if (rubbed == 0) return;
  for (std::size_t i = 0; i < rubbed; ++i) log_debug("count_point   %d", ++count_point_);
  if (clean_modules_ == 0) hint_arrow_.hide();
  rub_sound_.keep_playing();
}

void MemoryCleaning::finish_module() {
  rub_sound_.stop();
  // This lock, like `put_module_back` below, reads the current module and so must stay ahead of
  // the increment.
  level().lock_for(kModules.at(clean_modules_).clean_lock);
  hint_popup_.set_scale(0);
  put_module_back();
  eraser_.fly_home();
  hint_arrow_.run(sequence(delay(kFlightTime), hide()));

  if (++clean_modules_ < modules_.size()) return switch_to_ram2();
  eraser_.return_icon_dimmed(1);
  // Waits 2.5 s and shrinks for 0.5 s, which together stay within the second module's 4 s lock.
  view_.close_zoom_view(kFlightTime + 2s);
}

void MemoryCleaning::switch_to_ram2() {
  count_point_ = 0;
  eraser_.return_icon();
  // The index has moved on by now, so the hand is aimed at the second module, once the first is
  // back in its slot.
  level().after(kPutBackTime, [this] { level().hint_hand().aim(kModules.at(clean_modules_).hand); });
  const auto pulse_zoom_tool = [this] { eraser_.activate(kToolPulse); };
  level().after(kFlightTime, pulse_zoom_tool);
}

void MemoryCleaning::put_module_back() {
  // The position is copied now, because the burst comes 0.4 s later, when `clean_modules_` already
  // stands at the next module or past the last.
  const auto ram_clean_particle = [this, at = kModules.at(clean_modules_).burst] { level().burst_at(at); };
  current().ram_out.set_picture(clean_module_);
  current().ram_out.run(sequence(delay(0.2s), rotate_to(0.2s, -50), hide(), call(ram_clean_particle)));
  current().ram_in_slot.run(sequence(delay(kPutBackTime), show()));
}

}  // namespace tavrello
