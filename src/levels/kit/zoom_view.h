#pragma once

#include "levels/kit/magnifier.h"

namespace tavrello {

// The frames down the view's left side: two for tools, then the screw tray.
inline constexpr std::array<Vec2, 3> kZoomToolPos{{{102, 649}, {102, 492}, {102, 325}}};
// A tool of the view keeps input off this long after it has flown back.
inline constexpr Seconds kZoomToolSettle = 0.3s;

struct ZoomValues {
  MagnifierStep magnifier{};
  const char* board = nullptr;
  Vec2 board_at{};
  int z = 150;
  Seconds wait_before = 0.3s;  // growing
  Seconds wait_after{};
};

// The magnified view, which the magnifier opens and whose closing arms the power button.
// While it is open its space is the level's, and the overlay's buttons are silent.
class ZoomView {
 public:
  ZoomView(Tower& tower, const ZoomValues& values);

  Level& level() const { return tower_.level(); }
  Layer& layer() const { return zoom_layer_; }
  Sprite& zoom_board() const { return zoom_board_; }
  // From the moment it has grown in; nothing in it may answer before.
  bool is_zoom_active() const { return is_zoom_active_; }
  void when_open(Callback step) { on_open_ = std::move(step); }

  Sprite& add_frame(Vec2 at);
  // Adds a frame and a dimmed icon, and returns the icon.
  Sprite& add_zoom_tool(const char* picture, Vec2 frame_at, float scale = 1, Vec2 offset = {});

  void close_zoom_view(Seconds wait);

 private:
  void open();
  void activate_zoom_tool();
  void zoom_pop_out() const;
  void hand_back();
  static void zoom_pop_in();

  Tower& tower_;
  ZoomValues values_;
  Magnifier magnifier_;
  Layer& zoom_layer_;
  Sprite& zoom_board_;
  Callback on_open_;
  bool is_zoom_active_ = false;
};

}  // namespace tavrello
