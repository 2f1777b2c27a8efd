#pragma once

#include <array>
#include <optional>

#include "levels/kit/zoom_screws.h"

namespace tavrello {

// Everything comes off the old board, the new board is dropped in, and everything goes back, in a fixed order.
class BoardSwap final : public Element {
 public:
  BoardSwap(ZoomView& view, const ZoomScrewValues& fan_screws);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  // In the order in which they go back.
  enum Part : std::size_t { ram1, ram2, lan_card, fan };

  void ring_target(Vec2 point);

  void arm_tap(Part part);
  void tap_out(Part part);
  void fly_out(Part part);
  void on_parked(Part part);

  void activate_new_part();
  void drop_new_board();

  void arm_part_refit(Part part);
  void aim_part(Part part);
  void pick(Part part);
  void put_back(Part part);
  void send_back(Part part);

  ZoomView& view_;
  std::array<Sprite*, 4> parts_;  // added before the screws, so that those lie on top of the fan
  ZoomScrews screws_;
  Tool new_board_;
  Sprite& part_hint_;
  std::optional<Part> to_tap_;
  std::optional<Part> to_refit_;
  bool part_held_ = false;
};

}  // namespace tavrello
