/*
 * Grows and shrinks a magnified layer that otherwise sits at scale 0. The magnifier's callback
 * starts `open`, which raises `is_zoom_active_` and runs the `when_open` step only after the
 * growth; `close_zoom_view` shrinks the layer and then arms the tower's power button.
 * `shared.is_setting_open` is raised just before the growth and dropped after the shrinking, so an
 * opened view has to be closed for it to clear.
 */
#include "levels/kit/zoom_view.h"

#include "app/design_space.h"
#include "app/shared_state.h"
#include "app/sounds.h"

namespace tavrello {
namespace {

constexpr int kFrameZ = 21;  // over the board and the parts that lie on it

}  // namespace

ZoomView::ZoomView(Tower& tower, const ZoomValues& values)
    : tower_(tower),
      values_(values),
      magnifier_(tower, values.magnifier, [this] { open(); }),
      zoom_layer_(add_layer(level(), {.z = values.z, .scale = 0})),
      zoom_board_(add_sprite(zoom_layer_, values.board, {.at = values.board_at, .z = 20})) {
  add_full_screen(zoom_layer_, "img_transparent_black.png");
}

Sprite& ZoomView::add_frame(Vec2 at) {
  return add_sprite(zoom_layer_, "ph1_zoom_button.png", {.at = at, .z = kFrameZ});
}

Sprite& ZoomView::add_zoom_tool(const char* picture, Vec2 frame_at, float scale, Vec2 offset) {
  add_frame(frame_at);
  return add_sprite(zoom_layer_, picture, {.at = frame_at + offset, .z = kFrameZ, .scale = scale, .opacity = kDimmed});
}

void ZoomView::open() {
  // With waits of 0 s and 0.2 s around the 0.5 s growth, the tools are activated 0.7 s after the
  // magnifier's callback.
  zoom_layer_.run(sequence(delay(values_.wait_before), call(zoom_pop_in), scale_to(0.5s, 1), delay(values_.wait_after),
                           call([this] { activate_zoom_tool(); })));
}

void ZoomView::zoom_pop_in() {
  shared.is_setting_open = true;
  play_popup_sound();
}

void ZoomView::activate_zoom_tool() {
  is_zoom_active_ = true;
  on_open_();
}

void ZoomView::close_zoom_view(Seconds wait) {
  zoom_layer_.run(
      sequence(delay(wait), call([this] { zoom_pop_out(); }), scale_to(0.5s, 0), call([this] { hand_back(); })));
}

void ZoomView::zoom_pop_out() const {
  level().hint_hand().hide();
  play_popup_sound();
}

void ZoomView::hand_back() {
  shared.is_setting_open = false;
  tower_.arm_power_button();
}

}  // namespace tavrello
