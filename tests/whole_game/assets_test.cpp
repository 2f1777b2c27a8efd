/*
 * Plays the twelve levels and compares the pictures and sounds they use with the names in the
 * source folder, then decodes the exported copies of those names. The source folder says what is
 * expected, and the export folder supplies what is decoded. Particle files are checked only by
 * looking for their names in the game's code.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "platform/png_file.h"
#include "platform/sdl_audio.h"
#include "support/walkthrough.h"

namespace support {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = SOURCE_FOLDER;
const fs::path kExported = ASSET_FOLDER;

// Only the stem is kept, so a source in another format still yields the exported name: "door.wav"
// with ".mp3" gives "door.mp3".
std::set<std::string> shipped(const std::string& folder, const std::string& extension) {
  std::set<std::string> names;
  for (const auto& source : fs::directory_iterator(kSources / "assets" / folder)) {
    if (source.is_regular_file()) names.insert(source.path().stem().string() + extension);
  }
  return names;
}

std::string all_code() {
  std::string code;
  for (const auto& file : fs::recursive_directory_iterator(kSources / "src")) code += read_file(file).value_or("");
  return code;
}

TEST(Assets, WhatTheGameUsesIsWhatIsShipped) {
  std::set<std::string> pictures{"ph1_bg.png"};  // the room without the wide layout, which no launch chooses
  std::set<std::string> sounds{kButtonSound, "ok.mp3", "Bg_music.mp3"};  // heard on the way to a level
  for (int level = 1; level <= 12; ++level) {
    LevelGame game(level);
    ASSERT_TRUE(game.finish());
    EXPECT_THAT(game.log.warnings, testing::IsEmpty());
    pictures.merge(game.graphics.loaded);
    sounds.insert(game.audio.played.begin(), game.audio.played.end());
  }
  // Equality works in both directions: a shipped picture that no level loads fails, and so does a
  // loaded one without a source.
  EXPECT_THAT(pictures, testing::ContainerEq(shipped("pictures", ".png")));
  EXPECT_THAT(sounds, testing::ContainerEq(shipped("sounds", ".mp3")));
  const std::string code = all_code();
  // The search needs the whole name in the source text, so one put together at run time would not
  // be found.
  for (const std::string& plist : shipped("particles", ".plist"))
    EXPECT_NE(code.find(plist), std::string::npos) << plist;
}

TEST(Assets, EveryPictureDecodesAtBothDensitiesAndOnlyTheProbeIsBlank) {
  for (const std::string& name : shipped("pictures", ".png")) {
    const platform::Bitmap plain = platform::decode_png(kExported / name, false);
    const platform::Bitmap dense = platform::decode_png(kExported / "2x" / name, false);
    ASSERT_TRUE(plain.surface && dense.surface) << name;
    EXPECT_EQ(std::pair(dense.surface->w, dense.surface->h), std::pair(plain.surface->w * 2, plain.surface->h * 2))
        << name;
    // Holds both ways: that picture must have no ink, and every other one must have some.
    EXPECT_EQ(plain.ink.w == 0, name == "dummy_screw.png") << name;
  }
}

TEST(Assets, EverySoundDecodes) {
  const CapturedLog log;
  // Must come before the audio is opened. The override priority also beats a driver named in the
  // environment, so no sound hardware is needed.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto audio = platform::open_audio(kExported);
  for (const std::string& name : shipped("sounds", ".mp3")) audio->play_effect(name);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace support
