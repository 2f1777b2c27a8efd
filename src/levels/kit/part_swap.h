#pragma once

#include <optional>
#include <variant>

#include "levels/kit/zoom_screws.h"

namespace tavrello {

// The old part backs out of its bay, pauses, and leaves to the right.
struct Departure {
  Seconds backing = 1s;
  Seconds pause = 0.2s;
  Seconds leaving = 2s;
  Vec2 burst{};
  bool swishes = false;  // then the burst comes with the swish as it leaves, not as it starts to back
};

// The dragged copy is the new part, and slides in under a bracket. The old one is then shown small in its frame.
struct SlideIn {
  const char* bracket = nullptr;
  Vec2 bracket_at{};
};

// The bay takes the new part's picture, and the dragged copy flies home.
struct Exchange {
  const char* installed = nullptr;
  Seconds icon_after{};  // it returns, dimmed
  std::optional<Vec2> burst = {};
};

struct SwapValues {
  const char* old_part = nullptr;
  Vec2 bay{};
  Departure departure{};
  const char* icon = nullptr;
  const char* new_part = nullptr;
  Seconds ready_after{};  // the last screw
  Pulse pulse_after_release{1, 0.9f};
  Vec2 arrow{};
  Vec2 drop_at{};
  std::variant<SlideIn, Exchange> fitting{};
};

// The repair of levels 3, 4 and 6: screws out, old part out, new part in, screws back and tight.
class PartSwap final : public Element {
 public:
  PartSwap(ZoomView& view, const ZoomScrewValues& screws, const SwapValues& values);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  void start_swap();
  void slide_out_old_part();
  void drop();
  void fit(const SlideIn& fitting);
  void fit(const Exchange& fitting);

  SwapValues values_;
  Sprite& old_part_;
  ZoomScrews screws_;
  Tool new_part_;
  Sprite& hint_arrow_;
  Picture installed_;
};

}  // namespace tavrello
