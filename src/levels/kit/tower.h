#pragma once

#include <array>
#include <optional>

#include "levels/kit/case_screws.h"
#include "levels/kit/tool_panel.h"

namespace tavrello {

// The next tool lights up this long after the case has opened.
inline constexpr Seconds kNextToolDelay = 1.2s;

struct TowerValues {
  std::array<const char*, 4> panel{};  // the first is the screwdriver
  bool has_click_here = false;
  Seconds screwdriver_delay = 0.3s;
  bool shows_first_hand = false;      // as the screwdriver lights up; else only after an abandoned drag
  std::optional<Aim> first_aim = {};  // in place of the usual one, from the first tap on
  CaseScrewValues screws{};
  Vec2 open_view_at{507, 384};
  Seconds open_lock = 1s;
  Ending ending{};
};

// The computer of levels 1 to 9. A tap turns it, its four screws come out, a tap opens it.
// The level then does its repair, and calls `arm_power_button` for the press that ends it.
class Tower final : public Element {
 public:
  Tower(Level& level, const TowerValues& values);

  void when_opened(Callback step) { on_opened_ = std::move(step); }
  Sprite& panel_tool(std::size_t slot) const { return panel_.panel_tool(slot); }
  // The ring that asks for a tap on the case.
  Sprite& case_open_hint() const { return case_open_hint_; }
  // Puts the closed computer back on the bench.
  void arm_power_button();

  void touch_began(Vec2 touch_point) override;

 private:
  void turn();
  void arm_case_open();
  void open();
  void press_power();
  void acknowledge_tap(Seconds lock);

  TowerValues values_;
  ToolPanel panel_;
  Sprite& pc_closed_;
  Sprite& pc_side_;
  Sprite& pc_open_view_;
  CaseScrews screws_;
  Sprite& start_hint_;
  Sprite& case_open_hint_;
  Sprite& pc_last_;
  Sprite& system_on_;
  Sprite& power_button_;
  Sprite& power_hint_;
  Sprite& click_here_;
  Picture power_button_on_ = load_picture("ph1_pc_on_Btn.png");
  Callback on_opened_;
  bool is_case_open_armed_ = false;
  bool is_power_armed_ = false;
};

}  // namespace tavrello
