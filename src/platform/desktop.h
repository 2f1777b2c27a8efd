#pragma once

#include <string>

#include "engine/application.h"

namespace platform {

struct DesktopSettings {
  std::string name;  // of the window, the writable folder and the installed asset folder
  int width = 0;
  int height = 0;
  std::string more_apps_address;
};

// Runs the application in a window until it ends or the window is closed. Returns the process's exit status.
int run_on_desktop(engine::Application& application, const DesktopSettings& settings);

// Sends the engine's log to SDL's, where debug lines show only once SDL_LOGGING asks for them.
void log_through_sdl();

}  // namespace platform
