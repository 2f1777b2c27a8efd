/*
 * Turns an XML property list into an emitter's description and keeps one result for each name.
 * Dictionary reads the values and remembers whether one was unusable, so the parser can read
 * everything first and judge once at the end. The library then stores the description, or an empty
 * one after a failure.
 */
#include "engine/particle_description.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;
constexpr double kLargestNumber = 1e6;

// A missing key reads as 0. A value of the wrong type, or beyond reason, marks the whole as damaged.
class Dictionary {
 public:
  explicit Dictionary(std::string_view xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    // Owned from here on, so the tree is freed with the Dictionary. A failed parse leaves root
    // null, whose type is not PLIST_DICT.
    root_.reset(root);
    is_sound_ = plist_get_node_type(root) == PLIST_DICT;
  }

  bool is_sound() const { return is_sound_; }

  float number(const std::string& key) {
    plist_t item = find(key);
    const double value = item != nullptr ? number_in(item) : 0;
    // Written so that NaN fails it too: number_in() returns NaN for a wrong type. The bound also
    // keeps the later cast of the particle count to int in range.
    if (std::abs(value) <= kLargestNumber) return static_cast<float>(value);
    is_sound_ = false;
    return 0;
  }

  Spread spread(const std::string& key) { return {number(key), number(key + "Variance")}; }
  // Here the colour comes last: "Red" reads startColorRed and startColorVarianceRed, where
  // spread() would put Variance at the end.
  Spread colour(const std::string& name) { return {number("startColor" + name), number("startColorVariance" + name)}; }
  Vec2 vector(const std::string& key) { return {number(key + "x"), number(key + "y")}; }

  std::string text(const std::string& key) const {
    // A wrong type reads as empty here and does not mark the damage. For the texture, can_run then
    // refuses the description.
    plist_t item = find(key);
    return plist_get_node_type(item) == PLIST_STRING ? plist_get_string_ptr(item, nullptr) : "";
  }

 private:
  plist_t find(const std::string& key) const {
    // After the first damage every lookup finds nothing, so the remaining reads give 0 without
    // touching the tree.
    return is_sound_ ? plist_dict_get_item(root_.get(), key.c_str()) : nullptr;
  }

  static double number_in(plist_t item) {
    double real = NAN;
    if (plist_get_node_type(item) == PLIST_REAL) plist_get_real_val(item, &real);
    if (plist_get_node_type(item) != PLIST_UINT) return real;
    std::uint64_t bits = 0;
    plist_get_uint_val(item, &bits);
    // Negative integers come back as their unsigned bit pattern. For -90 that is 2^64 - 90, which
    // the signed cast turns into -90 again.
    return static_cast<double>(static_cast<std::int64_t>(bits));
  }

  std::unique_ptr<void, decltype(&plist_free)> root_{nullptr, plist_free};
  bool is_sound_ = false;
};

}  // namespace

std::optional<ParticleDescription> parse_particle_description(std::string_view plist) {
  Dictionary values(plist);
  const float count = values.number("maxParticles");
  ParticleDescription description{
      .texture = values.text("textureFileName"),
      .max_particles = static_cast<int>(count),
      .duration = values.number("duration"),
      .lifespan = values.spread("particleLifespan"),
      .angle = values.spread("angle"),
      .speed = values.spread("speed"),
      .source_variance = values.vector("sourcePositionVariance"),
      .gravity = values.vector("gravity"),
      .radial_acceleration = values.number("radialAcceleration"),
      .start_size = values.spread("startParticleSize"),
      .finish_size = values.number("finishParticleSize"),
      .start_rotation = values.spread("rotationStart"),
      .finish_rotation = values.spread("rotationEnd"),
      .red = values.colour("Red"),
      .green = values.colour("Green"),
      .blue = values.colour("Blue"),
      .start_alpha = values.number("startColorAlpha"),
      .finish_alpha = values.number("finishColorAlpha"),
  };
  // Emission divides by the duration, or by the mean lifespan when the duration is negative, so
  // neither may be 0.
  const bool can_run = count >= 1 && count <= kMostParticles && description.duration != 0 &&
                       description.lifespan.mean > 0 && !description.texture.empty();
  // Soundness is asked only after all the reads, as each number() may have cleared it.
  if (!values.is_sound() || !can_run) return std::nullopt;
  return description;
}

const ParticleDescription& ParticleLibrary::get(const std::string& name) {
  // The entry is made before the file is read, so a failed name is remembered as well and is
  // neither read nor warned about again. A map does not move its entries, so references returned
  // earlier stay valid as others are added.
  const auto [entry, is_new] = loaded_.try_emplace(name);
  if (!is_new) return entry->second;
  if (auto description = parse_particle_description(read_file(folder_ / name).value_or(""))) {
    entry->second = std::move(*description);
  } else {
    log_warning("Cannot read the particle description \"%s\"", name.c_str());
  }
  return entry->second;
}

}  // namespace engine
