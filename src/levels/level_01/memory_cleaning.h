#pragma once

#include <vector>

#include "levels/kit/zoom_view.h"

namespace tavrello {

// The eraser takes each memory module out of its slot in turn and rubs the dust off its contacts.
class MemoryCleaning final : public Element {
 public:
  explicit MemoryCleaning(ZoomView& view);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  struct Module {
    Sprite& ram_in_slot;
    Sprite& ram_out;
    std::vector<Vec2> dust_point;  // those not yet rubbed away
    bool is_ram_out = false;
  };

  Module& current() { return modules_.at(clean_modules_); }
  void take_out();
  void rub(Vec2 touch_point);
  void finish_module();
  void switch_to_ram2();
  void put_module_back();

  ZoomView& view_;
  Tool eraser_;
  ToolSound rub_sound_;
  Sprite& hint_arrow_;
  Layer& hint_popup_;
  Picture clean_module_ = load_picture("ph1_zoom_ram_use.png");
  std::vector<Module> modules_;
  std::size_t clean_modules_ = 0;
  int count_point_ = 0;
};

}  // namespace tavrello
