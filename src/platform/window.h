#pragma once

#include <string>

#include "engine/application.h"
#include "platform/sdl_handle.h"

namespace platform {

// `wanted`, or the largest size of the same shape that fits in `room`.
SDL_Point fitted_size(SDL_Point wanted, SDL_Point room);
// 2 where the window can grow so far beyond `wanted` that pictures of one pixel a point would blur, else 1.
int density_for(SDL_Point wanted, SDL_Point display);

// A resizable window with its renderer.
class Window {
 public:
  Window(const std::string& title, SDL_Point wanted, const engine::SurfaceAttributes& surface);

  // When false, nothing else may be called and `failure` says why.
  bool is_open() const { return renderer_ != nullptr; }
  const std::string& failure() const { return failure_; }

  SDL_Renderer& renderer() const { return *renderer_; }
  SDL_Point size() const;
  SDL_Point pixel_size() const;
  int density() const;

 private:
  void open(const std::string& title, const engine::SurfaceAttributes& surface);

  Subsystem video_{SDL_INIT_VIDEO};
  SDL_Point wanted_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  std::string failure_;
};

}  // namespace platform
