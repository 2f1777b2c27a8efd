/*
 * Reads PNG files in two ways: read_png_size takes just the dimensions from the header, and
 * decode_png loads the whole picture. Decoding converts to one pixel format first, because the
 * helpers below work on 32-bit pixels with alpha in the top byte. It then measures the picture,
 * and multiplies colour by alpha last if asked to.
 */
#include "platform/png_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

namespace platform {
namespace {

constexpr Uint32 kLongestSide = 8192;

std::span<Uint32> row(const SDL_Surface& surface, int y) {
  // Rows are pitch bytes apart, which may be more than the width needs, so the step is counted in
  // bytes. The span is writable even though the surface is const; premultiply_alpha relies on
  // that.
  void* start = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
  return {static_cast<Uint32*>(start), static_cast<std::size_t>(surface.w)};
}

Uint32 alpha_of(Uint32 pixel) { return pixel >> 24; }

template <typename Test>
bool all_pixels(const SDL_Surface& surface, Test test) {
  for (int y = 0; y < surface.h; ++y) {
    if (!std::ranges::all_of(row(surface, y), test)) return false;
  }
  return true;
}

// With a clear pixel to spare on each side, into which the edge is filtered.
SDL_Rect find_ink(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    const auto pixels = row(surface, y);
    const auto first = std::find_if(pixels.begin(), pixels.end(), alpha_of);
    if (first == pixels.end()) continue;
    const auto end = std::find_if(pixels.rbegin(), pixels.rend(), alpha_of).base();
    // If row 4 has ink in columns 10 to 12, first is at 10 and end at 13, giving x 9, width 5, and
    // rows 3 to 5. Ink on the border pushes the rectangle one pixel outside the picture.
    const SDL_Rect span{static_cast<int>(first - pixels.begin()) - 1, y - 1, static_cast<int>(end - first) + 2, 3};
    // SDL ignores an empty rectangle in a union, so the first row with ink replaces the zero
    // start; a wholly clear picture returns an empty rectangle.
    SDL_UnionRect(&ink, &span, &ink);
  }
  return ink;
}

Owned<SDL_Surface> load_in_our_format(const std::filesystem::path& file) {
  Owned<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (!surface || surface->format->format == kPixelFormat) return surface;
  return Owned<SDL_Surface>(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
}

// SDL_PremultiplyAlpha takes only one format, and it is not the one that PNG files decode to.
void premultiply_alpha(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    for (Uint32& pixel : row(surface, y)) {
      const Uint32 alpha = alpha_of(pixel);
      // Division rounds down: 200 at alpha 128 becomes 100. Opaque pixels are skipped since they
      // would come out unchanged.
      const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * alpha / 255 << shift; };
      if (alpha != SDL_ALPHA_OPAQUE) pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace

std::optional<SDL_Point> read_png_size(const std::filesystem::path& file) {
  // The signature, the first chunk's length and type, then width and height.
  std::array<Uint32, 6> header{};
  // A missing or short file leaves zeros in the array, which fail the signature or the size test
  // below.
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), sizeof header);
  // Width and height are big-endian at bytes 16 and 20, hence elements 4 and 5.
  const Uint32 width = SDL_SwapBE32(header[4]);
  const Uint32 height = SDL_SwapBE32(header[5]);
  const bool is_png = SDL_memcmp(header.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
  if (!is_png || std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

Bitmap decode_png(const std::filesystem::path& file, bool premultiply) {
  Bitmap bitmap;
  bitmap.surface = load_in_our_format(file);
  if (!bitmap.surface) return bitmap;
  const SDL_Surface& surface = *bitmap.surface;

  bitmap.ink = find_ink(surface);
  bitmap.is_opaque = all_pixels(surface, [](Uint32 pixel) { return alpha_of(pixel) == SDL_ALPHA_OPAQUE; });
  // Taken before premultiplying, so flat_colour keeps the file's own colour values even when the
  // surface's are multiplied.
  const Uint32 first = row(surface, 0).front();
  if (all_pixels(surface, [first](Uint32 pixel) { return pixel == first; })) {
    SDL_Color& colour = bitmap.flat_colour.emplace();
    SDL_GetRGBA(first, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
  }
  if (premultiply) premultiply_alpha(surface);
  return bitmap;
}

}  // namespace platform
