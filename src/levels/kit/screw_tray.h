#pragma once

#include <vector>

#include "levels/kit/zoom_view.h"

namespace tavrello {

struct TrayValues {
  std::vector<Aim> aims{};  // from the tray to each hole
  Vec2 placed_offset{};     // of a screw lying in its hole
  // When a screw is let go short of its hole:
  bool hides_ring = false;
  Seconds hand_after = 0.8s;
};

// Where the view's screws wait, and from where they are dragged back to their holes, in order.
// Only the screw whose turn it is is fully opaque.
class ScrewTray final : public Element {
 public:
  ScrewTray(ZoomView& view, TrayValues values, Callback on_all_placed);

  // Adds the loose screw that belongs in the hole under this ring.
  void add_screw(Sprite& zoom_screw_hint);
  // A loosened screw appears beside its hole and flies to the tray.
  void collect(std::size_t screw, Vec2 from);
  void arm_screw_refit();
  // A tightened screw gives way to its head.
  void sink(std::size_t screw) { screws_.at(screw).tray_screw.set_scale(0); }

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  struct Screw {
    Sprite& tray_screw;
    Sprite& zoom_screw_hint;
    Vec2 hole;
    Vec2 screw_tray_pos;
  };

  Screw& current() { return screws_.at(count_screw_fit_); }
  void offer(Pulse pulse);
  void place();

  ZoomView& view_;
  TrayValues values_;
  Callback on_all_placed_;
  Sprite& frame_;
  std::vector<Screw> screws_;
  std::size_t count_screw_fit_ = 0;  // how many are back, and so the index of the current one
  bool is_screw_refit_armed_ = false;
  bool tray_screw_held_ = false;
};

}  // namespace tavrello
