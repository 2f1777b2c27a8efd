#pragma once

#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/seconds.h"

namespace engine {

// How one scene gives way to the next. The default is a cut.
struct Transition {
  enum class Kind {
    fade,                  // through black
    tiles_to_top_right,    // the old scene's tiles vanish, starting at the bottom left
    tiles_to_bottom_left,  // and the other way
  };

  Kind kind = Kind::fade;
  Seconds duration{};
};

constexpr Transition fade(Seconds duration) { return {Transition::Kind::fade, duration}; }

// The two scenes as they look when the fraction `progress` of the transition has passed.
void draw_transition(Transition::Kind kind, float progress, Node& outgoing, Node& incoming, Graphics& graphics,
                     DrawList& list);

}  // namespace engine
