#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "platform/desktop_host.h"
#include "platform/event_router.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "platform/window.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Seconds;

// Holds the frame rate whether or not presenting waits for the display.
class Pacer {
 public:
  // Sleeps until the next frame is due, and returns the time since the last one.
  Seconds wait(Seconds interval) {
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::min<Seconds>(now - std::exchange(last_, now), kLongestFrame);
  }

 private:
  using Clock = std::chrono::steady_clock;
  // After a stall the game goes on where it was, rather than skipping ahead.
  static constexpr Seconds kLongestFrame{0.25};

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

// Beside the executable in a build, under share/ in an installation.
fs::path find_assets(const std::string& name) {
  const Owned<char> base(SDL_GetBasePath());
  const fs::path folder = base ? base.get() : ".";
  std::error_code ignored;
  return fs::exists(folder / "assets", ignored) ? folder / "assets"
                                                : (folder / ".." / "share" / name).lexically_normal();
}

fs::path find_writable_folder(const std::string& name) {
  const Owned<char> folder(SDL_GetPrefPath("", name.c_str()));
  if (folder) return folder.get();
  engine::log_warning("No writable folder, so progress will not be kept: %s", SDL_GetError());
  return "/dev/null";  // under which every write fails
}

// SDL starts the desktop's handler directly, with the target as its one argument.
bool open_with_desktop(const std::string& target) { return SDL_OpenURL(target.c_str()) == 0; }

void run_frames(engine::Director& director, EventRouter& router, const Window& window, SdlGraphics& graphics) {
  Pacer pacer;
  SDL_Event event;
  std::optional<Seconds> frame_time;
  while (!director.has_ended()) {
    if (router.is_minimised()) {
      if (SDL_WaitEvent(&event) != 0) router.route(event, window.size());
      pacer = {};
      continue;
    }
    while (SDL_PollEvent(&event) != 0) router.route(event, window.size());
    director.advance(frame_time.value_or(Seconds::zero()));
    graphics.render(director.draw());
    SDL_RenderPresent(&window.renderer());
    if (!frame_time) engine::log_debug("The first frame is on the screen");
    frame_time = pacer.wait(director.frame_interval());
  }
}

}  // namespace

void log_through_sdl() {
  // SDL reads this variable itself only from 2.30 on.
  const char* logging = SDL_getenv("SDL_LOGGING");
  if (logging != nullptr && SDL_strstr(logging, "debug") != nullptr) {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
  }
  engine::set_log_sink([](engine::Severity severity, const std::string& line) {
    const auto priority = severity == engine::Severity::debug ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_WARN;
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
  });
}

int run_on_desktop(engine::Application& application, const DesktopSettings& settings) {
  const Window window(settings.name, {settings.width, settings.height}, application.onSurfaceAttributes());
  if (!window.is_open()) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot open a window: %s", window.failure().c_str());
    return EXIT_FAILURE;
  }
  DesktopHost host({find_assets(settings.name), find_writable_folder(settings.name), settings.more_apps_address},
                   open_with_desktop);
  SdlGraphics graphics(window.renderer(), host.asset_folder(), window.density());
  const auto audio = open_audio(host.asset_folder());
  const SDL_Point frame = window.pixel_size();
  engine::Director director(graphics, *audio, host, {static_cast<float>(frame.x), static_cast<float>(frame.y)});
  if (!application.onLaunch()) return EXIT_FAILURE;
  graphics.warm_up();

  EventRouter router(director, application);
  run_frames(director, router, window, graphics);
  return EXIT_SUCCESS;
}

}  // namespace platform
