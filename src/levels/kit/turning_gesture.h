#pragma once

#include <vector>

#include "app/prelude.h"

namespace tavrello {

// The sides of the two squares that have to meet: one hangs from the finger, one from the checkpoint.
struct Squares {
  float finger = 25;
  float checkpoint = 25;
};

// Circling a screw: the finger passes a path's checkpoints in order, one a move, in any number of touches.
class TurningGesture {
 public:
  // `log` takes the counter after each hit, and may be null.
  TurningGesture(std::vector<Vec2> point_rotate, Squares squares, const char* log);

  // True for the one move that passes the last checkpoint.
  bool turn(Vec2 touch_point);
  // Starts again, the other way round.
  void reverse();

 private:
  std::vector<Vec2> point_rotate_;
  Squares squares_;
  const char* log_;
  std::size_t val_incremnt_ = 1;  // the next checkpoint, counted from 1
};

}  // namespace tavrello
