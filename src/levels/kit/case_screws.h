#pragma once

#include <array>
#include <vector>

#include "levels/kit/screwdriver.h"
#include "levels/kit/turning_gesture.h"

namespace tavrello {

inline constexpr std::size_t kCaseScrewCount = 4;

struct CaseScrewValues {
  const char* screwdriver = "ph1_move_tool_1.png";
  Vec2 tip{135, 30};
  Pulse ring{0.4f, 0.5f};
  std::array<float, kCaseScrewCount> finger_squares{25, 25, 25, 25};
  std::array<Seconds, kCaseScrewCount> aim_delays{};  // before the hand points at each screw
  bool stays_held = false;                            // the screwdriver, unseen, once two screws are out
};

// The four screws of the tower's cover. The screwdriver is dragged onto each in turn, and circling frees it.
class CaseScrews final : public Element {
 public:
  // `on_all_out` is called as the last screw starts to come out.
  CaseScrews(Level& level, Sprite& icon, const CaseScrewValues& values, Callback on_all_out);

  void show_heads();
  void activate_screwdriver() { screwdriver_.tool().activate(kToolPulse); }
  void clear_bench();

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  struct Screw {
    Sprite& screw_head;
    Sprite& screw_removed;
    Sprite& screw_hint;
    TurningGesture gesture;
    bool is_rotate_mode = false;  // the screwdriver has been seated on it
  };

  Screw& current() { return screws_.at(count_screw_); }
  Aim aim_at(std::size_t screw) const;
  void seat();
  void take_out();
  void drop_on_bench();
  void next_screw();

  CaseScrewValues values_;
  Callback on_all_out_;
  Screwdriver screwdriver_;
  CloudHint cloud_;
  std::vector<Screw> screws_;
  std::size_t count_screw_ = 0;  // how many are out, and so the index of the current one
};

}  // namespace tavrello
