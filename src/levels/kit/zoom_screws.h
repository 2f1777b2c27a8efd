#pragma once

#include <array>
#include <optional>
#include <vector>

#include "levels/kit/screw_tray.h"
#include "levels/kit/screwdriver.h"
#include "levels/kit/turning_gesture.h"

namespace tavrello {

inline constexpr std::array<const char*, 4> kZoomScrewLogs{
    "inetersect val_incremnt_zoom zoom.. %d ", "inetersect val_incremnt_zoom1.. %d ",
    "inetersect val_incremnt_zoom2.. %d ", "inetersect val_incremnt_zoom3.. %d "};

struct ZoomScrew {
  Vec2 hole{};
  Vec2 arrow{};
  Vec2 loose{};  // where it appears as it comes out
  Vec2 burst{};
  Aim hand{};
  std::vector<Vec2> path{};  // for loosening
};

// The last screw of each round ends more than the others do.
struct LastScrew {
  Seconds lock = 3s;
  bool returns_input = true;  // after the screwdriver's flight, as the others do
  bool bursts_like_the_others = false;
};

struct ZoomScrewValues {
  std::vector<ZoomScrew> screws{};
  std::size_t logged_screws = 0;  // this many of them write their counters to the debug log
  Squares squares{};
  Pulse ring{0.5f, 0.6f};
  Colour ring_tint = kGreen;
  Colour arrow_tint{};
  Pulse first_pulse{0.6f, 0.7f};
  LastScrew last{};
  TrayValues tray{};
  // When all are back in their holes:
  Aim tighten_hand{};
  bool pulses_after_refit = false;
  std::optional<Vec2> refit_burst = {};
};

// The screws that hold a part in the magnified view. They are circled out into the tray; once the level has called
// `arm_screw_refit` they are dragged back and circled tight the other way round, which closes the view.
class ZoomScrews final : public Element {
 public:
  // `on_all_out` is called as the last screw starts to come out.
  ZoomScrews(ZoomView& view, const ZoomScrewValues& values, Callback on_all_out);

  // Lights the icon without yet letting it be picked.
  void light_screwdriver() { screwdriver_.tool().icon().set_opacity(kOpaque); }
  void activate_zoom_screwdriver();
  void arm_screw_refit() { tray_.arm_screw_refit(); }

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  struct Screw {
    const ZoomScrew& values;
    Sprite& zoom_screw_head;
    Sprite& zoom_screw_hint;
    TurningGesture gesture;
    bool is_zoom_rotate_mode = false;  // the screwdriver has been seated on it; this lasts into the tightening
  };

  Screw& current() { return screws_.at(count_screw_zoom_); }
  bool is_last() const { return count_screw_zoom_ + 1 == screws_.size(); }
  bool can_turn();
  void seat();
  void finish();
  void come_out();
  void go_tight();
  void aim_zoom_screw() { level().hint_hand().aim(current().values.hand); }
  void resume_zoom_screwdriver(std::optional<Pulse> pulse);
  void zoom_screw_particle() { level().burst_at(current().values.burst); }
  void next_zoom_screw();
  void start_tightening();
  void point_change_runTime();

  ZoomView& view_;
  const ZoomScrewValues& values_;
  Callback on_all_out_;
  Screwdriver screwdriver_;
  ScrewTray tray_;
  std::vector<Screw> screws_;
  std::size_t count_screw_zoom_ = 0;  // how many are done in this round, and so the index of the current one
  bool is_screw_fit_mode_ = false;    // circling tightens
};

}  // namespace tavrello
