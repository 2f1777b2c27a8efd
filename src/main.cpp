#include "app/game_app.h"
#include "platform/desktop.h"

int main() {
  platform::log_through_sdl();
  const auto application = tavrello::app_init();
  // 5:3 is the one shape in which stretching the design space to fit undoes the wide layout's squeeze.
  return platform::run_on_desktop(
      *application, {.name = "tavrello", .width = 1280, .height = 768, .more_apps_address = TAVRELLO_MORE_APPS_URL});
}
