/*
 * Translates SDL events into touches, keys and pauses for the director and the application. Mouse
 * and finger input meet in touch(), which forwards each event and remembers the first finger that
 * is down. That record lets a lost focus or a minimised window finish a touch whose end may never
 * arrive.
 */
#include "platform/event_router.h"

#include <limits>
#include <utility>

namespace platform {
namespace {

// An id at the very end of the range keeps the mouse's touch apart from the finger ids SDL hands
// out.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

}  // namespace

void EventRouter::route(const SDL_Event& event, SDL_Point window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return route_mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button.which,
                         {event.button.x, event.button.y}, window);
    case SDL_MOUSEMOTION:
      return route_mouse(Phase::moved, event.motion.which, {event.motion.x, event.motion.y}, window);
    case SDL_FINGERDOWN:
      return route_finger(Phase::began, event.tfinger);
    case SDL_FINGERMOTION:
      return route_finger(Phase::moved, event.tfinger);
    case SDL_FINGERUP:
      return route_finger(Phase::ended, event.tfinger);
    // Acting on release gives one Back for each press, since a held key repeats only its down
    // event.
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
        director_.handle(engine::Key::back);
      return;
    case SDL_WINDOWEVENT:
      return route_window(event.window.event);
    case SDL_QUIT:
      return director_.end();
    default:
      return;
  }
}

// SDL echoes fingers as a mouse and may echo the mouse as a finger; these two drop the echoes.
void EventRouter::route_mouse(Phase phase, Uint32 device, SDL_Point at, SDL_Point window) {
  if (device == SDL_TOUCH_MOUSEID) return;
  // Finger events already carry fractions of the window, so the mouse is brought to the same form:
  // x 640 in a width of 1280 becomes 0.5.
  const auto fraction = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  touch({phase, kMouseFinger, {fraction(at.x, window.x), fraction(at.y, window.y)}});
}

void EventRouter::route_finger(Phase phase, const SDL_TouchFingerEvent& event) {
  if (event.touchId != SDL_MOUSE_TOUCHID) touch({phase, event.fingerId, {event.x, event.y}});
}

void EventRouter::route_window(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return end_touch();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return set_minimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return set_minimised(false);
    default:
      return;
  }
}

void EventRouter::touch(const engine::TouchEvent& event) {
  // With no finger recorded, only a began event claims the place, so a mouse moving with no button
  // down is forwarded but not recorded. If A goes down and then B, B's events leave the record on
  // A until A ends.
  const bool is_first = first_finger_ ? first_finger_->finger == event.finger : event.phase == Phase::began;
  if (is_first) first_finger_ = event.phase == Phase::ended ? std::nullopt : std::optional(event);
  director_.handle(event);
}

// The system may never report the end of a touch that it has taken away.
void EventRouter::end_touch() {
  // Going through touch() also clears the record, so a second call does nothing.
  if (first_finger_) touch({Phase::ended, first_finger_->finger, first_finger_->at});
}

void EventRouter::set_minimised(bool minimised) {
  // SDL may report both hidden and minimised for one change; only a real change of state gets past
  // this line, so the application is told once.
  if (std::exchange(is_minimised_, minimised) == minimised) return;
  if (!minimised) return application_.onEnterForeground();
  // The touch ends before the application is told of the background, so the game is not paused
  // with a finger still down.
  end_touch();
  application_.onEnterBackground();
}

}  // namespace platform
