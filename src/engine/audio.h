#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Names one start of an effect. No start has the id 0, and no id is used twice.
using SoundId = std::uint32_t;

// The one seam for sound. Without a device every call is accepted and nothing is heard.
class Audio {
 public:
  virtual ~Audio() = default;

  // An effect may overlap itself.
  virtual SoundId play_effect(const std::string& name) = 0;
  // Does nothing when that start has finished or never was.
  virtual void stop_effect(SoundId id) = 0;
  // Loops for ever. Asking for the music that is playing lets it run on.
  virtual void play_music(const std::string& name) = 0;
  // 0 to 1; it holds for music started later too.
  virtual void set_music_volume(float volume) = 0;
};

}  // namespace engine
