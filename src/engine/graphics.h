#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr int kOpaque = 255;

// A loaded picture. Its size is in points, whatever the density of its pixels.
struct Texture {
  virtual ~Texture() = default;

  std::string name;
  Size size;
};

using Picture = std::shared_ptr<const Texture>;

// One thing to draw, in design points. Without a texture it is a patch of its tint.
struct Quad {
  const Texture* texture = nullptr;
  Corners corners{};
  Rect crop{0, 0, 1, 1};  // in fractions of the texture; a negative width mirrors it
  Colour tint{};
  int opacity = kOpaque;
  int global_z = 0;
};

// A frame, back to front. Its `size` is stretched over whatever it is drawn on.
struct DrawList {
  Size size;
  std::vector<Quad> quads;
};

// The one seam for drawing.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // Null when the file is missing or damaged.
  virtual Picture load(const std::string& name) = 0;
  // The whole list as one picture, good until the next call; null when the device cannot do that.
  virtual const Texture* flatten(const DrawList& list) = 0;
  // Writes the list as an RGBA picture of one pixel a point.
  virtual bool save_png(const DrawList& list, const std::filesystem::path& file) = 0;
};

}  // namespace engine
