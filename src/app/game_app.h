#pragma once

#include <memory>

#include "engine/application.h"

namespace tavrello {

class GameApp final : public engine::Application {
 public:
  GameApp();

  engine::SurfaceAttributes onSurfaceAttributes() const override;
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};

// The hook with which a platform begins.
std::unique_ptr<engine::Application> app_init();

}  // namespace tavrello
