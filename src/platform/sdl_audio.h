#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.h"

namespace platform {

// The default sound device, or a silent stand-in when there is none.
std::unique_ptr<engine::Audio> open_audio(const std::filesystem::path& asset_folder);

}  // namespace platform
