#pragma once

namespace engine {

// In bits.
struct SurfaceAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

// The hooks through which a platform runs a game, in the order in which it calls them.
class Application {
 public:
  virtual ~Application() = default;

  // Asked before there is a window or a director.
  virtual SurfaceAttributes onSurfaceAttributes() const = 0;
  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
