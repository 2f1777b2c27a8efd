#pragma once

#include <string>
#include <utility>

#include "engine/graphics.h"
#include "engine/node.h"

namespace engine {

// A picture, placed by its centre. One whose file could not be read has size 0 and shows nothing.
class Sprite final : public Node {
 public:
  explicit Sprite(Picture picture) : picture_(std::move(picture)) {}

  // Takes the new picture's size and keeps all else.
  void set_picture(Picture picture) { picture_ = std::move(picture); }
  // Multiplies the picture's colours.
  void set_tint(Colour tint) { tint_ = tint; }
  // Mirrors the picture, not the direction in which it turns.
  void set_flipped(bool flipped) { is_flipped_ = flipped; }
  // Outranks the tree: a higher one is drawn over the whole scene.
  void set_global_z(int z) { global_z_ = z; }

 private:
  Size size() const override { return picture_ ? picture_->size : Size{}; }
  void paint(DrawList& list, const Affine& to_world) const override;

  Picture picture_;
  Colour tint_;
  int global_z_ = 0;
  bool is_flipped_ = false;
};

// Loads through the director's texture cache.
Picture load_picture(const std::string& name);

Sprite& add_sprite(Node& parent, const std::string& picture, const Placement& placement);

}  // namespace engine
