#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

// Thirty frames of 1/60 s do not add up to exactly 0.5, so deadlines forgive a microsecond.
constexpr bool has_reached(Seconds elapsed, Seconds deadline) { return elapsed >= deadline - Seconds{1e-6}; }

}  // namespace engine
