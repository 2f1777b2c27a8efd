#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics.h"
#include "platform/sdl_handle.h"

namespace platform {

struct SdlTexture;

// Draws with an SDL renderer, which must outlive it and every picture that it has loaded.
// A scene's pictures are decoded side by side in the background; drawing one waits for it.
class SdlGraphics final : public engine::Graphics {
 public:
  // `density` is 1 or 2: the pixels a point of the pictures to load.
  SdlGraphics(SDL_Renderer& renderer, const std::filesystem::path& asset_folder, int density);
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;
  ~SdlGraphics() override;

  engine::Picture load(const std::string& name) override;
  const engine::Texture* flatten(const engine::DrawList& list) override;
  bool save_png(const engine::DrawList& list, const std::filesystem::path& file) override;

  // A driver compiles its shaders at the first drawing; this lets it do so while the first pictures are decoded.
  void warm_up();
  // Fills the renderer's current target with the list.
  void render(const engine::DrawList& list);

 private:
  bool is_premultiplied() const { return blend_mode_ != SDL_BLENDMODE_BLEND; }
  // These take a quad whose corners are in pixels.
  void draw(const engine::Quad& quad);
  void draw_upright(const engine::Quad& quad, const SdlTexture& texture);
  void draw_turned(const engine::Quad& quad, SDL_Texture* pixels, SDL_Color colour);
  SDL_Color tinted(SDL_Color colour, const engine::Quad& quad) const;

  void upload_once(const SdlTexture& texture);
  std::unique_ptr<SdlTexture> make_target(SDL_Point size);
  bool render_into(const SdlTexture& target, const engine::DrawList& list);

  SDL_Renderer& renderer_;
  std::filesystem::path folder_;
  int density_;
  SDL_BlendMode blend_mode_;
  std::unique_ptr<SdlTexture> flattened_;
};

}  // namespace platform
