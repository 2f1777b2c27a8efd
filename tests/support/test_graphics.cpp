/*
 * Gives the game pictures that have a name and a size but no pixels. flatten() only remembers its
 * latest list and hands out the same empty texture each time. When save_png() has to write a file,
 * it loads the real pictures by name and swaps them into copies of the lists.
 */
#include "support/test_graphics.h"

#include <map>

#include "platform/png_file.h"
#include "platform/sdl_graphics.h"

namespace support {

using namespace engine;

Picture TestGraphics::load(const std::string& name) {
  const auto size = platform::read_png_size(std::filesystem::path(ASSET_FOLDER) / name);
  if (!size) return nullptr;
  loaded.insert(name);
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->size = {static_cast<float>(size->x), static_cast<float>(size->y)};
  return texture;
}

const Texture* TestGraphics::flatten(const DrawList& list) {
  flattened_list_ = list;
  return &flattened_;
}

bool TestGraphics::save_png(const DrawList& list, const std::filesystem::path& file) {
  last_saved = list;
  if (!writes_files) return true;
  const platform::Owned<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, 1280, 768, 32, SDL_PIXELFORMAT_ARGB8888));
  const platform::Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  platform::SdlGraphics graphics(*renderer, ASSET_FOLDER, 1);

  // Keeps the decoded pictures until the file is written, since quads hold bare pointers; declared
  // after the renderer, it is released before it.
  std::map<const Texture*, Picture> decoded;
  const Texture* tiles = nullptr;
  const auto with_pixels = [&](DrawList copy) {
    for (Quad& quad : copy.quads) {
      if (quad.texture == nullptr) continue;
      Picture& picture = decoded[quad.texture];
      if (!picture && quad.texture != &flattened_) picture = graphics.load(quad.texture->name);
      quad.texture = picture ? picture.get() : tiles;
    }
    return copy;
  };
  if (!list.quads.empty() && list.quads.back().texture == &flattened_)
    tiles = graphics.flatten(with_pixels(flattened_list_));
  return graphics.save_png(with_pixels(list), file);
}

}  // namespace support
