/*
 * Ties SDL objects and subsystems to C++ lifetimes, so that leaving a scope releases them by the
 * matching SDL call.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using Owned = std::unique_ptr<T, SdlDeleter>;

// Keeps one of SDL's subsystems running while it lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), is_running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    // SDL counts the starts of a subsystem, so a failed start must not be followed by a quit that
    // would use up another owner's.
    if (is_running_) SDL_QuitSubSystem(flag_);
  }

  bool is_running() const { return is_running_; }

 private:
  Uint32 flag_;
  bool is_running_;
};

}  // namespace platform
