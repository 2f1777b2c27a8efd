/*
 * Announces a level to the shared state, builds its room and overlays, passes touches on to the
 * registered elements and plays the ending. A touch is logged first and then goes to the elements
 * in the order they were made. The ending is one sequence on the level itself: burst, completion,
 * then release of the flag that was raised at construction.
 */
#include "levels/kit/level.h"

#include "app/design_space.h"
#include "app/progress.h"
#include "app/shared_state.h"
#include "app/sounds.h"
#include "overlays/level_complete_screen.h"
#include "overlays/rating_popup.h"
#include "overlays/setting_panel.h"

namespace tavrello {
namespace {

// Above the end panel's 1000, so bursts and the rating popup are drawn over it.
constexpr int kOnTop = 5000;

// The overlays read these as they are made.
const FrameValues& announce(const FrameValues& values) {
  shared.WhichLevel = shared.which_level_cmplt_reply = values.number;
  shared.is_setting_open = false;
  shared.is_level_cmpltScreen_Open = true;
  return values;
}

}  // namespace

// Members are initialised in the order the header declares them, so values_ must stay ahead of the
// two overlays: announce has to write the shared state before they are created.
Level::Level(const FrameValues& values)
    : values_(announce(values)),
      lvl_cmplt_(add(Level_complete_screen::create(), 1000)),
      setting_(add(Setting_panel::create(), values.overlay_z)),
      tool_particle_(add_particles(*this, "toolComplete.plist", {.z = kOnTop})),
      complete_particle_(add_particles(*this, "PhaseCompleteParticle.plist", {.at = kScreenCentre, .z = kOnTop})) {
  const char* background = shared.VXQ_isIphone5 ? "common_iphoneBg.png" : "ph1_bg.png";
  add_full_screen(*this, background, -1);
  Sprite& panel_bar = add_sprite(*this, "ph1_panel.png", {.at = {512, 90}, .z = 5});
  stretch(panel_bar);
  squeeze(*this);
  lock_for(2s);
}

void Level::onTouchesBegan(const Touch& touch) {
  if (values_.log.began != nullptr) log_debug(values_.log.began, touch.touch_point.x, touch.touch_point.y);
  // An element must not be made during this loop: its constructor appends to elements_, which can
  // invalidate the iteration.
  for (Element* element : elements_) element->touch_began(touch.touch_point);
}

void Level::onTouchesMoved(const Touch& touch) {
  for (Element* element : elements_) element->touch_moved(touch.touch_point);
}

void Level::onTouchesEnded(const Touch& touch) {
  if (values_.log.ended != nullptr) {
    log_debug(values_.log.ended, point_log_index_++, touch.touch_point.x, touch.touch_point.y);
  } else {
    log_point(touch.touch_point);
  }
  for (Element* element : elements_) element->touch_ended();
}

void Level::burst_at(Vec2 point) {
  tool_particle_.set_position(point);
  tool_particle_.restart();
  play_sparkle_sound();
}

void Level::acknowledge_tap(Vec2 burst, Seconds lock) {
  burst_at(burst);
  Tap_Sound();
  lock_for(lock);
}

// With the default Ending the burst comes at 1 s, the completion at 1.5 s and the release of the
// flag at 2 s. The panel waits 3 s from the completion and grows from 4.5 s to 5.5 s.
void Level::power_on(const Ending& ending) {
  Tap_Sound();
  // An older deadline would let the overlay answer before the progress is stored.
  lock_.forget_deadline();
  lock_for(ending.lock);
  // Both lambdas copy the fields they need, because they run after this call has returned and
  // `ending` may be gone.
  const auto power_on_particle = [this, at = ending.burst] { burst_at(at); };
  const auto complete = [this, wait = ending.panel_after] {
    show_level_complete(wait);
    show_rating_popup();
  };
  run(sequence(delay(ending.burst_after), call(power_on_particle), delay(ending.complete_after), call(complete),
               delay(0.5s), call(release_level_lock)));
}

void Level::show_level_complete(Seconds panel_after) {
  complete_particle_.restart();
  play("full_screen.mp3");
  setting_.remove_from_parent();
  lvl_cmplt_.popup_layer().run(sequence(delay(panel_after), call(play_popup_sound), scale_to(1s, 1)));
  shared.which_level_complete = values_.number;
  store_level_complete(values_.number);
  hint_hand_.hide();
}

void Level::show_rating_popup() { add(RatingPopup::create(), kOnTop); }

void Level::release_level_lock() { shared.is_level_cmpltScreen_Open = false; }

}  // namespace tavrello
