#pragma once

namespace tavrello {

inline constexpr int kLevelCount = 12;

// The key of the day of the month on which the review prompt was last asked for.
inline constexpr const char* RATE_POPUP_SHOW = "display_rate_popup";

// Level 1 is always open; any other once the one before it is stored as completed.
bool is_level_open(int level);
void store_level_complete(int level);

}  // namespace tavrello
