#pragma once

#include <SDL.h>

#include <optional>

#include "engine/application.h"
#include "engine/director.h"

namespace platform {

// Turns the desktop's events into the game's: a finger or the left button is the touch, Escape is Back,
// minimising is pause, and closing the window ends the game whatever it has locked.
class EventRouter {
 public:
  EventRouter(engine::Director& director, engine::Application& application)
      : director_(director), application_(application) {}

  // `window` is the window's size in the units of mouse events.
  void route(const SDL_Event& event, SDL_Point window);
  bool is_minimised() const { return is_minimised_; }

 private:
  using Phase = engine::TouchEvent::Phase;

  void route_mouse(Phase phase, Uint32 device, SDL_Point at, SDL_Point window);
  void route_finger(Phase phase, const SDL_TouchFingerEvent& event);
  void route_window(Uint8 change);
  void touch(const engine::TouchEvent& event);
  void end_touch();
  void set_minimised(bool minimised);

  engine::Director& director_;
  engine::Application& application_;
  std::optional<engine::TouchEvent> first_finger_;  // its latest event, while it is down
  bool is_minimised_ = false;
};

}  // namespace platform
