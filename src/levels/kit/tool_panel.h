#pragma once

#include <span>
#include <vector>

#include "app/prelude.h"

namespace tavrello {

// The icons on the shelf, which grow in dimmed. One that no Tool takes over is a decoy.
class ToolPanel {
 public:
  ToolPanel(Node& level, std::span<const char* const> pictures, std::span<const Vec2> tool_pos);

  // Slots count from 1, at the left.
  Sprite& panel_tool(std::size_t slot) const { return *panel_tool_.at(slot - 1); }

 private:
  std::vector<Sprite*> panel_tool_;
};

}  // namespace tavrello
