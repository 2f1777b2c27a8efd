/*
 * Opens a window with its renderer and measures it in window units and in pixels. The constructor
 * checks that the video driver shows something, then tries an accelerated renderer before a
 * software one; if neither works, it keeps SDL's error as the failure text. The window's size
 * comes from the room on the first display, the density from the display that the window is on.
 */
#include "platform/window.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

double times_it_fits(SDL_Point size, SDL_Point room) {
  return std::min(static_cast<double>(room.x) / size.x, static_cast<double>(room.y) / size.y);
}

void ask_for(const engine::SurfaceAttributes& surface) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

// Without a display SDL falls back to a driver that shows nothing, which is no use unless it was asked for.
bool has_display() {
  // The video subsystem must be running: without it the name is null, which a string_view cannot
  // be made from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

SDL_Point fitted_size(SDL_Point wanted, SDL_Point room) {
  // A wanted 1024 by 768 in a room of 1280 by 720 fits min(1.25, 0.9375) times and becomes 960 by
  // 720.
  const double factor = std::min(1.0, times_it_fits(wanted, room));
  return {static_cast<int>(SDL_round(wanted.x * factor)), static_cast<int>(SDL_round(wanted.y * factor))};
}

// On 1920 by 1080, a wanted 1024 by 768 fits about 1.4 times and gets 2; on 1280 by 800 it fits
// about 1.04 times and gets 1.
int density_for(SDL_Point wanted, SDL_Point display) { return times_it_fits(wanted, display) > 1.2 ? 2 : 1; }

Window::Window(const std::string& title, SDL_Point wanted, const engine::SurfaceAttributes& surface) : wanted_(wanted) {
  if (video_.is_running() && !has_display()) {
    failure_ = "there is no display";
    return;
  }
  if (video_.is_running()) open(title, surface);
  if (!is_open()) failure_ = SDL_GetError();
}

void Window::open(const std::string& title, const engine::SurfaceAttributes& surface) {
  // Attributes count only for windows made later, so they come before the first window.
  ask_for(surface);
  SDL_Rect room{0, 0, wanted_.x, wanted_.y};
  SDL_GetDisplayUsableBounds(0, &room);
  const SDL_Point size = fitted_size(wanted_, {room.w, room.h});
  for (const bool accelerated : {true, false}) {
    // A window that is not made for OpenGL would be made a second time by the renderer.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (accelerated ? SDL_WINDOW_OPENGL : 0);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window_) continue;
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, accelerated ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE));
    if (renderer_) return;
  }
}

SDL_Point Window::size() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

SDL_Point Window::pixel_size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

int Window::density() const {
  SDL_Rect display{0, 0, wanted_.x, wanted_.y};
  SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display);
  const SDL_Point units = size();
  const SDL_Point pixels = pixel_size();
  // Bounds are in window units: a display 1440 across, with 2000 pixels to the window's 1000
  // units, has 2880 pixels.
  return density_for(wanted_, {display.w * pixels.x / units.x, display.h * pixels.y / units.y});
}

}  // namespace platform
