/*
 * Hands out the picture already in use under a name or loads it; a name that failed is not tried
 * again, even after clear().
 */
#include "engine/texture_cache.h"

#include "engine/log.h"

namespace engine {

Picture TextureCache::get(const std::string& name) {
  if (unreadable_.contains(name)) return nullptr;
  auto& entry = loaded_[name];
  if (Picture picture = entry.lock()) return picture;

  Picture picture = graphics_.load(name);
  entry = picture;
  if (!picture) {
    unreadable_.insert(name);
    log_warning("Cannot read the picture \"%s\"", name.c_str());
  }
  return picture;
}

}  // namespace engine
