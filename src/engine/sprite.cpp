/*
 * Turns a sprite into one textured quad for the draw list, and builds sprites whose pictures come
 * through the director's cache.
 */
#include "engine/sprite.h"

#include "engine/director.h"

namespace engine {

void Sprite::paint(DrawList& list, const Affine& to_world) const {
  if (!picture_ || opacity() == 0) return;
  // A flipped crop starts at the right edge and has width -1, so the texture is read backwards
  // while the corners stay put.
  list.quads.push_back({.texture = picture_.get(),
                        .corners = to_world(size()),
                        .crop = is_flipped_ ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1},
                        .tint = tint_,
                        .opacity = opacity(),
                        .global_z = global_z_});
}

Picture load_picture(const std::string& name) { return director().textures().get(name); }

Sprite& add_sprite(Node& parent, const std::string& picture, const Placement& placement) {
  return parent.add(std::make_unique<Sprite>(load_picture(picture)), placement);
}

}  // namespace engine
