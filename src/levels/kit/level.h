#pragma once

#include <vector>

#include "app/scenes.h"
#include "app/touch_lock.h"
#include "levels/kit/hints.h"

namespace tavrello {

class Element;
class Level_complete_screen;
class Setting_panel;

// What a level writes to the debug log about touches, where that is more than the plain point at each end.
struct TouchLog {
  const char* ended = nullptr;  // takes a running index, x and y
  const char* began = nullptr;  // takes x and y
};

inline constexpr const char* kDirtPointLog = "point_dirt_bottom[%d]=Vec2(POSITION_X*%2.0f, POSITION_Y*%2.0f);";

struct FrameValues {
  int number = 0;
  TouchLog log{};
  int overlay_z = 0;
};

// From the power press to the end panel.
struct Ending {
  Vec2 burst{409, 421};
  Seconds burst_after = 1s;
  Seconds complete_after = 0.5s;  // counted from the burst
  Seconds lock = 3s;
  Seconds panel_after = 3s;  // counted from the completion
};

// The frame that all twelve levels share: room, shelf, overlay, end panel, hand, bursts and touch lock.
// A level derives from it and holds kit elements as members; each hears every touch, in the order of their making.
class Level : public Layer {
 public:
  explicit Level(const FrameValues& values);

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

  HintHand& hint_hand() { return hint_hand_; }
  // See TouchLock: a pending lock's deadline holds.
  void lock_for(Seconds duration) { lock_.hold(duration); }
  // Stars and their sound.
  void burst_at(Vec2 point);
  // A tap that moves the level on: stars, their sound and the tap's, and input off for `lock`.
  void acknowledge_tap(Vec2 burst, Seconds lock);
  // What moves the level on waits here, where nothing stops it, and never on a picture's own actions.
  void after(Seconds wait, Callback step) { run(sequence(delay(wait), call(std::move(step)))); }

  // The power button has been pressed: celebrates, stores the progress and hands over to the end panel.
  void power_on(const Ending& ending);

 private:
  friend class Element;

  void show_level_complete(Seconds panel_after);
  void show_rating_popup();
  static void release_level_lock();

  FrameValues values_;
  TouchLock lock_{*this};
  Level_complete_screen& lvl_cmplt_;
  Setting_panel& setting_;
  ParticleSystem& tool_particle_;
  ParticleSystem& complete_particle_;
  HintHand hint_hand_{*this};
  std::vector<Element*> elements_;
  int point_log_index_ = 1;
};

// A piece of a level that answers touches. It lives as long as its level, which also owns its pictures.
class Element {
 public:
  explicit Element(Level& level) : level_(level) { level.elements_.push_back(this); }
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element() = default;

  Level& level() const { return level_; }

  virtual void touch_began(Vec2 /*touch_point*/) {}
  virtual void touch_moved(Vec2 /*touch_point*/) {}
  virtual void touch_ended() {}

 private:
  Level& level_;
};

// A generous tap for small fingers: a square hangs up and to the right from the touch, and has to meet the target.
constexpr bool taps(Vec2 touch_point, const Rect& target, float reach = 100) {
  return square_at(touch_point, reach).meets(target);
}

}  // namespace tavrello
