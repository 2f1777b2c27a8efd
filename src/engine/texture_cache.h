#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/graphics.h"

namespace engine {

// Shares pictures among their users. It keeps none alive: a picture is freed with its last sprite.
class TextureCache {
 public:
  explicit TextureCache(Graphics& graphics) : graphics_(graphics) {}

  // Null, with one warning for each file, when the picture cannot be read.
  Picture get(const std::string& name);
  // Live sprites keep their pictures.
  void clear() { loaded_.clear(); }

 private:
  Graphics& graphics_;
  std::map<std::string, std::weak_ptr<const Texture>> loaded_;
  std::set<std::string> unreadable_;
};

}  // namespace engine
