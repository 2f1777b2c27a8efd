/*
 * Shows one level card on each page and lets the player turn pages by swipe or arrow, pick an open
 * level or go home. The cards hang side by side in one container, and turning a page slides that
 * container. Opacity doubles as state: a dimmed arrow or card takes no taps. Touches have to pass
 * a busy test, and a finished touch is tried on the home button, the arrows and then the cards.
 */
#include "screens/level_screen.h"

#include <cmath>

#include "app/buttons.h"
#include "app/design_space.h"
#include "app/progress.h"
#include "app/shared_state.h"
#include "app/sounds.h"

namespace tavrello {
namespace {

constexpr int kLastPage = kLevelCount - 1;
constexpr float kSwipeFraction = 0.05f;  // of the window's width

// Page 2 lies two design widths to the right; the container moves to the negative offset to bring
// it into view.
constexpr Vec2 page_offset(int page) { return {kDesignSize.width * static_cast<float>(page), 0}; }

Vec2 home_button_position() { return {shared.VXQ_isIphone5 ? -29.0f : 71.0f, 704}; }

constexpr float kPressed = 0.9f;

bool is_usable_at(const Sprite& sprite, Vec2 point) {
  return sprite.opacity() == kOpaque && sprite.box().contains(point);
}

}  // namespace

Level_screen::Level_screen()
    : home_button_(add_sprite(*this, "common_home.png", {.at = home_button_position(), .z = 5})),
      arrow_next_(add_sprite(*this, "LS_arrow.png", {.at = {967, 384}, .z = 5})),
      arrow_prev_(add_sprite(*this, "LS_arrow.png", {.at = {60, 384}, .z = 5, .opacity = kDimmed})),
      page_container_(add_layer(*this, {.at = page_offset(-kLastPage), .z = 1})),
      pick_particle_(add_particles(*this, "toolComplete.plist", {.at = {503, 386}, .z = 5000})) {
  add_full_screen(*this, "ls_bg.png");
  add_full_screen(*this, "img_transparent_black.png");
  arrow_prev_.set_flipped(true);
  add_cards();
  // The container starts at the last page and runs back to the first, so the cards pass by.
  page_container_.run(move_to(5s, {0, 0}, ease_in(0.5f)));
  squeeze(*this);
  lock_.hold(12s);
  schedule_once("enable_levels", 1s, [this] { enable_levels(); });
}

// Levels count from 1, the list from 0; the cards have to be added first.
Sprite& Level_screen::level_picture(int level) const { return *level_picture_.at(static_cast<std::size_t>(level - 1)); }

void Level_screen::add_cards() {
  for (int level = 1; level <= kLevelCount; ++level) {
    // The others stay dimmed until `enable_levels` lights those that are open.
    const Placement card{.at = kScreenCentre + page_offset(level - 1), .opacity = level == 1 ? kOpaque : kDimmed};
    level_picture_.push_back(&add_sprite(page_container_, "img_levelselection" + std::to_string(level) + ".png", card));
  }
}

void Level_screen::enable_levels() {
  for (int level = 1; level <= kLevelCount; ++level) {
    if (is_level_open(level)) level_picture(level).set_opacity(kOpaque);
  }
}

void Level_screen::onTouchesBegan(const Touch& touch) {
  if (!is_busy()) swipe_start_ = touch.world;
}

void Level_screen::onTouchesMoved(const Touch& touch) {
  if (!is_busy()) update___(touch.world);
}

void Level_screen::onTouchesEnded(const Touch& touch) {
  log_point(touch.touch_point);
  // Done before the busy test, so that a touch lifted while busy leaves no old start behind.
  swipe_start_.reset();
  if (is_busy()) return;
  if (home_button_.box().contains(touch.touch_point) && home_button_.running_actions() == 0) return press_home();
  if (is_usable_at(arrow_next_, touch.touch_point)) return press_arrow(arrow_next_, +1);
  if (is_usable_at(arrow_prev_, touch.touch_point)) return press_arrow(arrow_prev_, -1);
  // Cards move with the container, so the point is taken into its space.
  tap_cards(page_container_.to_node_space(touch.world));
}

// The swipe test. One swipe turns one page at most; at either end it only rests the pages.
void Level_screen::update___(Vec2 swipe_now) {
  if (!swipe_start_) return;
  const float leftward = swipe_start_->x - swipe_now.x;
  // On a window 1000 wide the threshold is 50: a drag from x 600 to 540 turns to the next page,
  // one to 560 does nothing.
  if (std::abs(leftward) <= kSwipeFraction * director().window_size().width) return;

  page_container_.run(delay(1s));
  const int page = current_page_ + (leftward > 0 ? 1 : -1);
  if (page < 0 || page > kLastPage) return;
  current_page_ = page;
  // Without a start, the rest of this drag cannot turn another page.
  swipe_start_.reset();
  SwipeLayerX();
}

void Level_screen::SwipeLayerX() {
  arrow_next_.set_opacity(current_page_ == kLastPage ? kDimmed : kOpaque);
  arrow_prev_.set_opacity(current_page_ == 0 ? kDimmed : kOpaque);
  page_container_.run(sequence(move_to(0.5s, page_offset(-current_page_)), delay(0.5s)));
}

void Level_screen::press_home() {
  press_button(home_button_, kPressed, 0.2s);
  director().replace_scene(home_scene, {Transition::Kind::tiles_to_bottom_left, 2s});
}

void Level_screen::press_arrow(Sprite& arrow, int pages) {
  press_button(arrow, kPressed, 0.15s);
  // Needs no range check: the arrow that would lead beyond either end is dimmed, so it refuses the
  // tap.
  current_page_ += pages;
  SwipeLayerX();
}

void Level_screen::tap_cards(Vec2 page_point) {
  for (int level = 1; level <= kLevelCount; ++level) {
    if (is_usable_at(level_picture(level), page_point)) return pick(level);
  }
}

void Level_screen::pick(int level) {
  pick_particle_.restart();
  play_sparkle_sound();
  play("ok.mp3");
  // Stored before the delay, as `NavigateToPlayArea` reads it half a second later.
  shared.WhichLevel = level;
  level_picture(level).run(press_pulse(kPressed, 0.2s));
  // The opening lock's deadline could otherwise let a second card be picked.
  lock_.forget_deadline();
  Disable_touch();
  schedule_once("NavigateToPlayArea", 0.5s, NavigateToPlayArea);
}

void Level_screen::NavigateToPlayArea() { start_level(shared.WhichLevel, fade(1.5s)); }

}  // namespace tavrello
