#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl_handle.h"

namespace platform {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

// A decoded picture, with what is known about it that makes it cheaper to draw.
struct Bitmap {
  Owned<SDL_Surface> surface;  // null when the file is damaged
  SDL_Rect ink{};              // outside it every pixel is clear
  bool is_opaque = false;
  std::optional<SDL_Color> flat_colour;  // when every pixel is the same
};

// Reads no more than the file's header. Empty when that is no PNG's.
std::optional<SDL_Point> read_png_size(const std::filesystem::path& file);

// Safe on any thread, once IMG_Init has run.
Bitmap decode_png(const std::filesystem::path& file, bool premultiply);

}  // namespace platform
