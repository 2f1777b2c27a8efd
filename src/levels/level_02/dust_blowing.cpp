/*
 * Clears dust point by point with a blower. Opening the case shows the dust and arms the blower
 * 1.2 s later; each move of the held tool then tests an unseen box near it against the remaining
 * points, and the dust picture fades in steps as the count rises. When the list is empty, `finish`
 * sends the tool home and arms one more tap on the case, after which the tower takes over for the
 * power button.
 */
#include "levels/level_02/dust_blowing.h"

#include <algorithm>
#include <array>

namespace tavrello {
namespace {

// clang-format off
const std::vector<Vec2> kDirtPoints{
    {304, 509}, {347, 511}, {383, 513}, {423, 513}, {514, 514}, {560, 515}, {615, 510}, {665, 516}, {666, 488},
    {657, 452}, {657, 395}, {623, 440}, {619, 479}, {528, 470}, {421, 466}, {341, 454}, {309, 437}, {308, 378},
    {370, 399}, {311, 489}, {307, 361}, {395, 403}, {448, 435}, {494, 411}, {436, 354}, {294, 324}, {314, 289},
    {296, 264}, {300, 244}, {368, 261}, {383, 299}, {399, 349}, {431, 317}, {417, 281}, {369, 257}, {483, 249},
    {448, 351}, {436, 392}, {552, 349}, {520, 309}, {510, 336}, {555, 353}, {644, 378}, {578, 405}, {574, 374},
    {605, 378}, {597, 327}, {573, 317}, {549, 331}, {549, 279}, {544, 246}, {609, 233}, {569, 277}, {648, 294},
    {657, 348}, {658, 383}, {620, 414}, {662, 456}, {669, 354}, {663, 272}, {614, 254}, {559, 257}, {611, 322},
    {610, 363}, {640, 415}, {685, 373}, {686, 277}, {640, 230}, {573, 227}, {516, 250}, {456, 254}, {376, 250},
    {361, 250}, {380, 369}, {444, 447}, {405, 493}, {345, 487}, {556, 495}};
// clang-format on

// How the dust thins as points are cleared.
struct Thinning {
  // The exact count at which the step starts, not a lower bound.
  int cleared;
  int opacity;
  Seconds time;
};

// The last step comes at 75 of the 78 points, so the dust is still faintly there until `finish`
// takes it away. A change to the number of points calls for new counts here.
constexpr std::array<Thinning, 6> kThinning{
    {{10, 240, 0.3s}, {20, 220, 0.3s}, {39, 180, 0.3s}, {61, 130, 0.3s}, {70, 90, 0.4s}, {75, 40, 0.4s}}};

constexpr Rect kCloseTarget{472, 390, 100, 100};

}  // namespace

DustBlowing::DustBlowing(Tower& tower)
    : Element(tower.level()),
      tower_(tower),
      blower_(level(), tower.panel_tool(2), {.copy = "ph2_move_tool_2.png", .grip = {-30, 50}}),
      blower_sound_(level(), "blower.mp3", 7.5s),
      blower_tip_(level(), {-120, 100}, 3.5f),
      system_dust_(add_sprite(level(), "ph2_system_Dust.png", {.at = {485, 378}, .z = 10, .scale = 0})),
      point_dirt_(kDirtPoints) {
  ParticleSystem& blower_air = add_particles(blower_.copy(), "dryer.plist", {.at = {30, 120}, .z = -1});
  blower_air.restart();
  tower.when_opened([this] {
    system_dust_.set_scale(1);
    level().after(kNextToolDelay, [this] { activate_blower(); });
  });
}

void DustBlowing::activate_blower() {
  blower_.activate(kToolPulse);
  level().hint_hand().aim({.from = {439, 102}, .to = {475, 412}, .delay = 0.3s});
}

void DustBlowing::touch_began(Vec2 touch_point) {
  // The drag brings the copy to the finger at once, while sound and blowing wait for the first
  // move.
  if (blower_.pick(touch_point)) blower_.drag(touch_point);
  if (is_case_close_armed_ && taps(touch_point, kCloseTarget)) close_case();
}

void DustBlowing::touch_moved(Vec2 touch_point) {
  if (!blower_.drag(touch_point)) return;
  blower_sound_.keep_playing();
  blow(blower_tip_.box_at(touch_point));
  if (point_dirt_.empty()) finish();
}

void DustBlowing::touch_ended() {
  if (blower_.release()) blower_sound_.stop();
}

void DustBlowing::blow(const Rect& air) {
  // Takes the first match alone, so a move clears one point at most and the whole job needs at
  // least 78 moves, however many points the box covers.
  const auto point = std::ranges::find_if(point_dirt_, [&](Vec2 dirt) { return air.contains(dirt); });
  if (point == point_dirt_.end()) return;
  point_dirt_.erase(point);
  log_debug("count_point_dirt   %d", ++count_point_dirt_);
  for (const Thinning& step : kThinning) {
    // An exact match is enough because the count rises by one at a time, so no step can be
    // skipped.
    if (step.cleared == count_point_dirt_) system_dust_.run(fade_to(step.time, step.opacity));
  }
}

void DustBlowing::finish() {
  // The sound has to end here: `fly_home` lets the tool go, so the later lift finds nothing to
  // release and `touch_ended` would not stop it.
  blower_sound_.stop();
  blower_.fly_home();
  blower_.return_icon_dimmed(1);
  system_dust_.set_scale(0);
  level().burst_at({469, 395});
  level().lock_for(1s);
  // The ring shows as the blower lands at 0.5 s, halfway through the 1 s lock.
  level().after(kFlightTime, [this] { arm_case_close(); });
}

void DustBlowing::arm_case_close() {
  is_case_close_armed_ = true;
  tower_.case_open_hint().show();
}

void DustBlowing::close_case() {
  // Cleared first, so that a second tap cannot arm the power button again.
  is_case_close_armed_ = false;
  level().acknowledge_tap({469, 380}, 1.5s);
  tower_.case_open_hint().hide();
  tower_.arm_power_button();
}

}  // namespace tavrello
