/*
 * Plays effects and music through SDL_mixer, or does nothing when no sound device opens;
 * open_audio picks between the two, so callers need not tell them apart. Mixer loads each sound on
 * first use and keeps it until destruction. Effect ids count upwards, and a table of the latest id
 * on each channel links them to what is playing.
 */
#include "platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/log.h"
#include "platform/sdl_handle.h"

namespace platform {
namespace {

using engine::SoundId;

class Silence final : public engine::Audio {
 public:
  // Ids still count up from 1, as in Mixer, so the caller never receives 0.
  SoundId play_effect(const std::string& /*name*/) override { return ++last_id_; }
  void stop_effect(SoundId /*id*/) override {}
  void play_music(const std::string& /*name*/) override {}
  void set_music_volume(float /*volume*/) override {}

 private:
  SoundId last_id_ = 0;
};

struct MixDeleter {
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <typename Sound>
using Loaded = std::map<std::string, std::unique_ptr<Sound, MixDeleter>>;

class Mixer final : public engine::Audio {
 public:
  explicit Mixer(std::filesystem::path folder)
      : folder_(std::move(folder)),
        is_open_(subsystem_.is_running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
    if (is_open_) Mix_AllocateChannels(kChannels);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  ~Mixer() override {
    // Sounds must be freed while the mixer is still open. Left to the members' own destruction,
    // they would go only after Mix_Quit.
    effects_.clear();
    music_.clear();
    if (is_open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool is_open() const { return is_open_; }

  SoundId play_effect(const std::string& name) override {
    Mix_Chunk* effect = get(effects_, name, Mix_LoadWAV);
    // The channel is -1 when the file could not be read or no channel is free. The caller still
    // gets a new id, which stands for no channel, so stopping it has no effect.
    const int channel = effect != nullptr ? Mix_PlayChannel(-1, effect, 0) : -1;
    ++last_id_;
    if (channel >= 0) started_on_.at(static_cast<std::size_t>(channel)) = last_id_;
    return last_id_;
  }

  void stop_effect(SoundId id) override {
    const auto channel = std::ranges::find(started_on_, id) - started_on_.begin();
    // Unused channels hold 0, so id 0 would match one of them. An id that is not found gives
    // kChannels, which is out of range.
    if (id != 0 && channel < kChannels) Mix_HaltChannel(static_cast<int>(channel));
  }

  void play_music(const std::string& name) override {
    Mix_Music* music = get(music_, name, Mix_LoadMUS);
    // Asking for the current track again lets it play on instead of restarting, and an unreadable
    // file leaves the old music running. The -1 repeats the track without end.
    if (music != nullptr && std::exchange(playing_, music) != music) Mix_PlayMusic(music, -1);
  }

  void set_music_volume(float volume) override {
    // Volume runs from 0 to 1 and SDL_mixer's from 0 to 128, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }

 private:
  static constexpr int kSampleRate = 44100;
  static constexpr int kBufferFrames = 1024;
  static constexpr int kChannels = 16;

  template <typename Sound>
  Sound* get(Loaded<Sound>& loaded, const std::string& name, Sound* (*load)(const char*)) {
    // A failed load stays in the map as null, so the file is tried, and warned about, only once.
    const auto [entry, is_new] = loaded.try_emplace(name);
    if (is_new) entry->second.reset(load((folder_ / name).c_str()));
    if (is_new && !entry->second) engine::log_warning("Cannot read the sound \"%s\"", name.c_str());
    return entry->second.get();
  }

  // Declared first because is_open_ is initialised from it, and so that it is destroyed after the
  // other members.
  Subsystem subsystem_{SDL_INIT_AUDIO};
  std::filesystem::path folder_;
  bool is_open_;
  Loaded<Mix_Chunk> effects_;
  Loaded<Mix_Music> music_;
  Mix_Music* playing_ = nullptr;
  // The latest start on each channel, so that an old id never stops a newer sound.
  std::array<SoundId, kChannels> started_on_{};
  SoundId last_id_ = 0;
};

}  // namespace

std::unique_ptr<engine::Audio> open_audio(const std::filesystem::path& asset_folder) {
  auto mixer = std::make_unique<Mixer>(asset_folder);
  if (mixer->is_open()) return mixer;
  engine::log_warning("No sound device, so the game plays silently: %s", SDL_GetError());
  return std::make_unique<Silence>();
}

}  // namespace platform
