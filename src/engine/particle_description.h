#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/geometry.h"

namespace engine {

// A value that each particle draws afresh, evenly from mean +- variance.
struct Spread {
  float mean = 0;
  float variance = 0;
};

// An emitter as its plist file describes it. Lengths are points, times seconds, colours 0 to 1.
struct ParticleDescription {
  std::string texture;
  int max_particles = 0;
  float duration = 0;  // of the emission; negative for an endless one
  Spread lifespan;
  Spread angle;  // counter-clockwise from +x
  Spread speed;
  Vec2 source_variance;
  Vec2 gravity;
  float radial_acceleration = 0;
  Spread start_size;
  float finish_size = 0;
  Spread start_rotation;
  Spread finish_rotation;
  Spread red;
  Spread green;
  Spread blue;
  float start_alpha = 0;
  float finish_alpha = 0;
};

// Empty when the text is no XML property list or describes no emitter that could run.
std::optional<ParticleDescription> parse_particle_description(std::string_view plist);

// Reads each plist file once.
class ParticleLibrary {
 public:
  explicit ParticleLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A file that cannot be read gives one warning and an emitter of no particles.
  const ParticleDescription& get(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, ParticleDescription> loaded_;
};

}  // namespace engine
