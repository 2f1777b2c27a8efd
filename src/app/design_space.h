#pragma once

#include "app/prelude.h"

namespace tavrello {

// Every position in the game is a point of this space, y up.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCentre = kDesignSize.centre();

// Window points a design point. The launch fixes the design resolution, which makes both 1 in either orientation,
// so positions and sizes are written as they stand and only what must span the screen asks for these.
float POSITION_X();
float POSITION_Y();

// The wide layout draws a screen at 0.8 of its width, which a 5:3 window stretches back into shape,
// and widens the pictures that must still reach both edges. Without the wide flag these two do nothing.
void squeeze(Node& screen);
void stretch(Node& picture);

// A picture behind, or over, the whole screen.
Sprite& add_full_screen(Node& parent, const std::string& picture, int z = 0);

// Logs a touch as a line of positioning code.
void log_point(Vec2 point);

}  // namespace tavrello
