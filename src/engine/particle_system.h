#pragma once

#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/node.h"
#include "engine/particle_description.h"

namespace engine {

// An emitter and its particles, which live in its own space. It shows nothing until it is started.
class ParticleSystem final : public Node {
 public:
  explicit ParticleSystem(const ParticleDescription& description);

  // Drops the particles in flight and emits from the beginning.
  void restart();

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float lifespan = 0;
    float start_size = 0;
    float start_rotation = 0;
    float finish_rotation = 0;
    Colour tint;
    float age = 0;
  };

  void update(Seconds time) override;
  void paint(DrawList& list, const Affine& to_world) const override;

  void emit(float time);
  void fly(Particle& particle, float time) const;
  Particle new_particle() const;

  const ParticleDescription& description_;
  Picture picture_;
  std::vector<Particle> particles_;
  float emission_left_ = 0;
  float owed_ = 0;  // particles due but not yet emitted
};

ParticleSystem& add_particles(Node& parent, const std::string& plist, const Placement& placement);

}  // namespace engine
