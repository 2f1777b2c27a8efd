/*
 * Puts up one dimmed icon for each picture, which waits half a second and then grows in;
 * `tool_pos` must be at least as long as `pictures`.
 */
#include "levels/kit/tool_panel.h"

namespace tavrello {

ToolPanel::ToolPanel(Node& level, std::span<const char* const> pictures, std::span<const Vec2> tool_pos) {
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Sprite& icon = add_sprite(level, pictures[i], {.at = tool_pos[i], .z = 5, .scale = 0, .opacity = kDimmed});
    icon.run(sequence(delay(0.5s), scale_to(0.5s, 1)));
    panel_tool_.push_back(&icon);
  }
}

}  // namespace tavrello
