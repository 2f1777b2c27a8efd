#pragma once

#include <set>
#include <string>

#include "engine/graphics.h"

namespace support {

// The game's real pictures, at next to no cost: loading reads only a PNG's size,
// and pixels are decoded and drawn, by the real SdlGraphics in software, only when a list is saved.
class TestGraphics final : public engine::Graphics {
 public:
  engine::Picture load(const std::string& name) override;
  const engine::Texture* flatten(const engine::DrawList& list) override;
  bool save_png(const engine::DrawList& list, const std::filesystem::path& file) override;

  std::set<std::string> loaded;
  engine::DrawList last_saved;
  bool writes_files = true;

 private:
  engine::Texture flattened_;
  engine::DrawList flattened_list_;
};

}  // namespace support
