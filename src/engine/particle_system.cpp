/*
 * Simulates an emitter's particles and draws each as a tinted, textured square. restart() sets the
 * emission clock; each update() then adds new particles, moves them all and drops the expired
 * ones. paint() works out size, rotation and opacity from a particle's age, so those are not
 * stored as they change.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/director.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Even over mean - variance to mean + variance: {10, 3} gives 7 to 13. It draws from the
// director's generator, so each call advances the shared random sequence.
float pick(Spread spread) {
  return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(director().random());
}

// Clamped first, because a spread can leave 0 to 1 and a float beyond the byte's range must not be
// cast. The fraction is cut, so 0.5 gives 127.
std::uint8_t to_byte(float fraction) { return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255); }

}  // namespace

ParticleSystem::ParticleSystem(const ParticleDescription& description)
    : description_(description), picture_(description.texture.empty() ? nullptr : load_picture(description.texture)) {}

void ParticleSystem::restart() {
  particles_.clear();
  owed_ = 0;
  // Infinity stays infinity when time is taken off, so an endless emission needs no other case.
  emission_left_ = description_.duration < 0 ? std::numeric_limits<float>::infinity() : description_.duration;
}

void ParticleSystem::update(Seconds time) {
  const auto seconds = static_cast<float>(time.count());
  // A description with duration 0 has nothing left after restart(), which keeps emit() from
  // dividing by 0.
  if (emission_left_ > 0) emit(seconds);
  for (Particle& particle : particles_) fly(particle, seconds);
  // Comes before any painting, so the fraction lived in paint() stays below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void ParticleSystem::emit(float time) {
  const auto most = static_cast<float>(description_.max_particles);
  // An endless emitter releases max_particles over one mean lifespan, about as fast as they
  // expire.
  const float period = description_.duration < 0 ? description_.lifespan.mean : description_.duration;
  // Fractions carry over between ticks: 100 particles over 2 seconds owe 2.5 after 0.05 seconds,
  // so 2 are born and 0.5 waits. The inner min counts only the part of the last tick that lies
  // within the emission.
  owed_ = std::min(most, owed_ + most * std::min(time, emission_left_) / period);
  emission_left_ -= time;
  const auto due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  // Births that find no room are dropped, not owed, as due has already been taken off.
  const int room = description_.max_particles - static_cast<int>(particles_.size());
  std::generate_n(std::back_inserter(particles_), std::min(due, room), [this] { return new_particle(); });
}

ParticleSystem::Particle ParticleSystem::new_particle() const {
  const ParticleDescription& d = description_;
  const Vec2 heading = direction(pick(d.angle));
  // Offsets spread evenly around the emitter's own origin, the point that fly() pushes particles
  // away from.
  return {.position = {pick({0, d.source_variance.x}), pick({0, d.source_variance.y})},
          .velocity = heading * pick(d.speed),
          .lifespan = pick(d.lifespan),
          .start_size = pick(d.start_size),
          .start_rotation = pick(d.start_rotation),
          .finish_rotation = pick(d.finish_rotation),
          .tint = {to_byte(pick(d.red)), to_byte(pick(d.green)), to_byte(pick(d.blue))}};
}

void ParticleSystem::fly(Particle& particle, float time) const {
  const float distance = std::hypot(particle.position.x, particle.position.y);
  // At the very centre there is no outward direction, so only gravity acts and nothing is divided
  // by 0.
  const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
  particle.velocity = particle.velocity + (description_.gravity + outward * description_.radial_acceleration) * time;
  // Uses the velocity just updated, so the order of these two steps shapes the path.
  particle.position = particle.position + particle.velocity * time;
  particle.age += time;
}

void ParticleSystem::paint(DrawList& list, const Affine& to_world) const {
  if (!picture_) return;
  constexpr Size kUnit{1, 1};
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.lifespan;
    const float side = std::lerp(particle.start_size, description_.finish_size, lived);
    const float rotation = std::lerp(particle.start_rotation, particle.finish_rotation, lived);
    // Scales a unit square to the side length and turns it about its centre, which lands on the
    // particle's position. A side going from 20 to 10 is 15 at half the lifespan.
    const Affine placed = to_world * Affine::placing(kUnit.centre(), particle.position, side, rotation);
    // The quad borrows the texture; picture_ keeps it alive, so the list must not outlast this
    // node's hold on it.
    list.quads.push_back({.texture = picture_.get(),
                          .corners = placed(kUnit),
                          .tint = particle.tint,
                          .opacity = to_byte(std::lerp(description_.start_alpha, description_.finish_alpha, lived))});
  }
}

ParticleSystem& add_particles(Node& parent, const std::string& plist, const Placement& placement) {
  return parent.add(std::make_unique<ParticleSystem>(director().particles().get(plist)), placement);
}

}  // namespace engine
