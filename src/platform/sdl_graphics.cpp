/*
 * Draws lists of quads through an SDL renderer, each by the cheapest call that looks right. A load
 * reads only the picture's size and leaves decoding to another thread; the first render that finds
 * the picture on screen waits for the bitmap and uploads it. Render turns corners into pixels,
 * drops what lies outside, folds black veils into the quads below them and then draws in list
 * order. Flattening and saving take the same path with a texture as the renderer's target, which
 * must be deselected before the window is drawn again.
 */
#include "platform/sdl_graphics.h"

#include <SDL_image.h>
#include <malloc.h>

#include <array>
#include <cmath>
#include <future>
#include <vector>

#include "engine/log.h"
#include "platform/png_file.h"

namespace platform {

// The mutable members are filled in when the picture is first drawn.
struct SdlTexture final : engine::Texture {
  SDL_Point pixel_size{};
  // Valid until the first upload takes the result, so it also marks a picture that still has to be
  // uploaded.
  mutable std::future<Bitmap> decoding;
  mutable Bitmap bitmap;
  // Stays null for a flat colour, which needs no texture, and for a picture that could not be
  // read.
  mutable Owned<SDL_Texture> pixels;
};

namespace {

using engine::Corners;
using engine::DrawList;
using engine::kOpaque;
using engine::Quad;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr SDL_Color kWhite{255, 255, 255, SDL_ALPHA_OPAQUE};

// Filtering straight alpha leaves dark fringes, so colours are premultiplied wherever the renderer can blend them.
SDL_BlendMode best_blend_mode(SDL_Renderer& renderer) {
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A renderer that cannot blend this way refuses the mode, and straight alpha is used instead;
  // `is_premultiplied` later tells the two apart by this result.
  return SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
}

// Left to itself, glibc keeps freed bitmaps in the decoding threads' arenas, and the process creeps up in size.
void give_large_blocks_back_when_freed() {
#ifdef __GLIBC__
  // Blocks from 1 MiB up get a mapping of their own, which goes back to the system on free. A 1024
  // by 768 bitmap of four bytes a pixel takes 3 MiB.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

Bitmap decode_on_own_thread(const std::filesystem::path& file, bool premultiply) {
  Bitmap bitmap = decode_png(file, premultiply);
  SDL_TLSCleanup();  // SDL frees a thread's error message only for threads that it started
  return bitmap;
}

// With a target selected SDL answers with the target's size, so `render` fits a list to whatever
// it draws into.
SDL_Point output_size(SDL_Renderer& renderer) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
  return size;
}

Size as_size(SDL_Point pixels, int density = 1) {
  const auto pixels_a_point = static_cast<float>(density);
  return {static_cast<float>(pixels.x) / pixels_a_point, static_cast<float>(pixels.y) / pixels_a_point};
}

// The first two corners are the lower left and lower right, the fourth is the upper left, and y
// grows downwards here. A quad that is turned or mirrored sideways fails one of the tests and is
// drawn as triangles.
bool is_upright(const Quad& quad) {
  const Corners& c = quad.corners;
  return c[0].y == c[1].y && c[0].x == c[3].x && c[0].x < c[1].x && c[3].y < c[0].y && quad.crop.width > 0;
}

const SdlTexture& texture_of(const Quad& quad) { return static_cast<const SdlTexture&>(*quad.texture); }

std::optional<SDL_Color> flat_colour_of(const Quad& quad) {
  return quad.texture != nullptr ? texture_of(quad).bitmap.flat_colour : kWhite;
}

Uint8 product(int a, int b) { return static_cast<Uint8>((a * b + kOpaque / 2) / kOpaque); }

bool is_black_veil(const Quad& quad, const Rect& screen) {
  const auto colour = flat_colour_of(quad);
  if (!colour || !is_upright(quad)) return false;
  const bool is_black = quad.tint == engine::Colour{0, 0, 0} || colour->r + colour->g + colour->b == 0;
  const Rect bounds = bounds_of(quad.corners);
  return is_black && bounds.contains(screen.corner()) && bounds.contains({screen.width, screen.height});
}

// Takes the quads collected so far, which are those beneath the veil. Only tints change: each quad
// still covers as much of what is under it, and a fully opaque veil turns the tints to 0.
void darken(std::vector<Quad>& quads, int veil_alpha) {
  const int light = kOpaque - veil_alpha;
  for (Quad& quad : quads) {
    quad.tint = {product(quad.tint.red, light), product(quad.tint.green, light), product(quad.tint.blue, light)};
  }
}

// In pixels, from the upper left.
SDL_Rect cropped(const Rect& crop, SDL_Point size) {
  // Edges are rounded, not widths, so that neighbouring crops meet. Of 10 pixels, a crop from 0.25
  // to 0.75 takes 3 up to 8, and the next one starts at 8.
  const auto pixel = [](float fraction, int whole) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(whole)));
  };
  // Crops count y upwards: the lowest quarter of 100 rows has y 0 and height 0.25, and starts at
  // row 75.
  const SDL_Point corner{pixel(crop.x, size.x), pixel(1 - crop.y - crop.height, size.y)};
  return {corner.x, corner.y, pixel(crop.x + crop.width, size.x) - corner.x, pixel(1 - crop.y, size.y) - corner.y};
}

// Where a part of a picture lands when the whole lands on `place`.
SDL_FRect place_of(const SDL_Rect& part, const SDL_Rect& whole, const Rect& place) {
  const auto across = [&](int pixels) {
    return place.width * static_cast<float>(pixels) / static_cast<float>(whole.w);
  };
  const auto down = [&](int pixels) { return place.height * static_cast<float>(pixels) / static_cast<float>(whole.h); };
  return {place.x + across(part.x - whole.x), place.y + down(part.y - whole.y), across(part.w), down(part.h)};
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer& renderer, const std::filesystem::path& asset_folder, int density)
    : renderer_(renderer),
      folder_(density == 2 ? asset_folder / "2x" : asset_folder),
      density_(density),
      blend_mode_(best_blend_mode(renderer)) {
  give_large_blocks_back_when_freed();
  IMG_Init(IMG_INIT_PNG);
  // Untextured geometry blends by the renderer's draw mode, which is still unset if the fallback
  // was chosen.
  SDL_SetRenderDrawBlendMode(&renderer_, blend_mode_);
  // SDL reads this hint when a texture is created, so it has to be set before the first upload.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SdlGraphics::~SdlGraphics() = default;

engine::Picture SdlGraphics::load(const std::string& name) {
  const std::optional<SDL_Point> size = read_png_size(folder_ / name);
  if (!size) return nullptr;
  auto texture = std::make_shared<SdlTexture>();
  texture->name = name;
  texture->size = as_size(*size, density_);
  texture->pixel_size = *size;
  // The future's destructor waits for the thread, so dropping a picture that was never drawn
  // blocks until it is decoded.
  texture->decoding = std::async(std::launch::async, decode_on_own_thread, folder_ / name, is_premultiplied());
  return texture;
}

void SdlGraphics::upload_once(const SdlTexture& texture) {
  if (!texture.decoding.valid()) return;
  texture.bitmap = texture.decoding.get();
  // Taken out of the bitmap so that the decoded pixels are freed on return; the flat colour, ink
  // and opaqueness stay for drawing.
  const Owned<SDL_Surface> surface = std::move(texture.bitmap.surface);
  if (texture.bitmap.flat_colour) return;
  if (surface) texture.pixels.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!texture.pixels) engine::log_warning("Cannot read the picture \"%s\"", texture.name.c_str());
}

void SdlGraphics::warm_up() {
  const Owned<SDL_Texture> blank(SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 3, 3));
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderCopy(&renderer_, blank.get(), nullptr, &corner);
  SDL_RenderFlush(&renderer_);
}

void SdlGraphics::render(const DrawList& list) {
  const Size output = as_size(output_size(renderer_));
  const Rect screen{0, 0, output.width, output.height};
  // Scales and turns y over. A list of 1024 by 768 on 2048 by 1536 pixels sends (100, 700) to
  // (200, 136), since 1536 - 1400 = 136.
  const engine::Affine to_pixels{.x_axis = {output.width / list.size.width, 0},
                                 .y_axis = {0, -output.height / list.size.height},
                                 .origin = {0, output.height}};
  std::vector<Quad> quads;
  for (Quad quad : list.quads) {
    for (Vec2& corner : quad.corners) corner = to_pixels(corner);
    if (!bounds_of(quad.corners).meets(screen)) continue;
    // Comes after the screen test, so a picture out of view is not waited for, and before the veil
    // test, which reads the flat colour found by decoding.
    if (quad.texture != nullptr) upload_once(texture_of(quad));
    // A black veil over everything is the same as drawing everything darker, which saves a whole screen of blending.
    is_black_veil(quad, screen) ? darken(quads, tinted(*flat_colour_of(quad), quad).a) : quads.push_back(quad);
  }
  // Black, because darkening the quads equals a veil only if the ground behind them is black too.
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  for (const Quad& quad : quads) draw(quad);
}

// Without a graphics card every pixel counts, so each quad is drawn in the cheapest way that looks the same.
void SdlGraphics::draw(const Quad& quad) {
  if (const auto colour = flat_colour_of(quad)) return draw_turned(quad, nullptr, tinted(*colour, quad));
  const SdlTexture& texture = texture_of(quad);
  if (!texture.pixels) return;

  const bool covers = texture.bitmap.is_opaque && quad.opacity == kOpaque;
  SDL_SetTextureBlendMode(texture.pixels.get(), covers ? SDL_BLENDMODE_NONE : blend_mode_);
  is_upright(quad) ? draw_upright(quad, texture) : draw_turned(quad, texture.pixels.get(), tinted(kWhite, quad));
}

SDL_Color SdlGraphics::tinted(SDL_Color colour, const Quad& quad) const {
  // Worked out first, because premultiplied colours are scaled by it: white at half opacity
  // becomes half grey at half alpha, but stays white with straight alpha.
  const Uint8 alpha = product(colour.a, quad.opacity);
  const auto channel = [&](int own, int tint) {
    return product(product(own, tint), is_premultiplied() ? alpha : kOpaque);
  };
  return {channel(colour.r, quad.tint.red), channel(colour.g, quad.tint.green), channel(colour.b, quad.tint.blue),
          alpha};
}

// This is also the only way to draw a large picture in software, where SDL's textured triangles overflow.
void SdlGraphics::draw_upright(const Quad& quad, const SdlTexture& texture) {
  const SDL_Rect whole = cropped(quad.crop, texture.pixel_size);
  SDL_Rect inked{};
  // Leaves early when the crop holds no ink or rounds to no pixels, which also keeps `place_of`
  // from dividing by 0.
  if (SDL_IntersectRect(&whole, &texture.bitmap.ink, &inked) == SDL_FALSE) return;
  const SDL_FRect place = place_of(inked, whole, bounds_of(quad.corners));
  const SDL_Color colour = tinted(kWhite, quad);
  // The tint is kept in the texture, which other quads may share, so it is set again before each
  // copy.
  SDL_SetTextureColorMod(texture.pixels.get(), colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture.pixels.get(), colour.a);
  SDL_RenderCopyF(&renderer_, texture.pixels.get(), &inked, &place);
}

// A turned sprite under a squeezed parent is sheared, which only triangles can show.
void SdlGraphics::draw_turned(const Quad& quad, SDL_Texture* pixels, SDL_Color colour) {
  const Corners crop = corners_of(quad.crop);
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {{quad.corners[i].x, quad.corners[i].y}, colour, {crop[i].x, 1 - crop[i].y}};
  }
  // Given both triangles at once, the software renderer takes a quarter turn for an upright rectangle.
  for (const std::array<int, 3> triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    SDL_RenderGeometry(&renderer_, pixels, vertices.data(), vertices.size(), triangle.data(), triangle.size());
  }
}

// A target has no decoding to wait for, so `upload_once` leaves it alone. It counts as opaque
// because `render` first clears it to opaque black.
std::unique_ptr<SdlTexture> SdlGraphics::make_target(SDL_Point size) {
  auto target = std::make_unique<SdlTexture>();
  target->pixel_size = size;
  target->bitmap.ink = {0, 0, size.x, size.y};
  target->bitmap.is_opaque = true;
  target->pixels.reset(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  return target;
}

// Leaves the target selected; the caller selects the window again.
bool SdlGraphics::render_into(const SdlTexture& target, const DrawList& list) {
  if (!target.pixels || SDL_SetRenderTarget(&renderer_, target.pixels.get()) != 0) return false;
  render(list);
  return true;
}

// The result belongs to this object: the next call draws over it, and a changed output size frees
// it. Null means that the target could not be drawn into.
const engine::Texture* SdlGraphics::flatten(const DrawList& list) {
  const SDL_Point size = output_size(renderer_);
  if (!flattened_ || flattened_->pixel_size.x != size.x || flattened_->pixel_size.y != size.y) {
    flattened_ = make_target(size);
  }
  const bool is_drawn = render_into(*flattened_, list);
  SDL_SetRenderTarget(&renderer_, nullptr);
  return is_drawn ? flattened_.get() : nullptr;
}

bool SdlGraphics::save_png(const DrawList& list, const std::filesystem::path& file) {
  const SDL_Point size{static_cast<int>(list.size.width), static_cast<int>(list.size.height)};
  const auto target = make_target(size);
  // Read without alpha, which blending in software leaves a little short of opaque.
  constexpr Uint32 kNoAlpha = SDL_PIXELFORMAT_RGB24;
  const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, kNoAlpha));
  // The pixels have to be read while the target is still selected.
  const bool is_read = surface && render_into(*target, list) &&
                       SDL_RenderReadPixels(&renderer_, nullptr, kNoAlpha, surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(&renderer_, nullptr);
  if (!is_read) return false;
  const Owned<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
  return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

}  // namespace platform
