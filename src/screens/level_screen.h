#pragma once

#include <optional>
#include <vector>

#include "app/scenes.h"
#include "app/touch_lock.h"

namespace tavrello {

// The level selection: one card a page, turned by a swipe or an arrow. Only an opaque card can be picked.
class Level_screen final : public Layer, public Creatable<Level_screen> {
 public:
  Level_screen();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  // Touches are ignored while the pages move or rest after a move.
  bool is_busy() const { return page_container_.running_actions() > 0; }
  Sprite& level_picture(int level) const;

  void add_cards();
  void enable_levels();
  void update___(Vec2 swipe_now);  // NOLINT(bugprone-reserved-identifier)
  void SwipeLayerX();
  void press_home();
  void press_arrow(Sprite& arrow, int pages);
  void tap_cards(Vec2 page_point);
  void pick(int level);

  static void NavigateToPlayArea();

  TouchLock lock_{*this};
  Sprite& home_button_;
  Sprite& arrow_next_;
  Sprite& arrow_prev_;
  Layer& page_container_;
  ParticleSystem& pick_particle_;
  std::vector<Sprite*> level_picture_;
  std::optional<Vec2> swipe_start_;  // while a swipe is being followed
  int current_page_ = 0;
};

}  // namespace tavrello
