/*
 * Runs the real SDL audio and graphics classes without speakers or a screen, using SDL's dummy
 * audio driver and a software renderer. The mixer tests count playing channels and warnings. The
 * Drawing tests render quads onto a surface in memory and read single pixels back.
 */
#include <gmock/gmock.h>

#include <SDL_image.h>
#include <SDL_mixer.h>

#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "support/fakes.h"

namespace support {
namespace {

using platform::Owned;
using testing::ElementsAre;
using testing::HasSubstr;

std::unique_ptr<Audio> open_with_driver(const char* driver) {
  // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment, so the
  // tests do not depend on the machine.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return platform::open_audio(ASSET_FOLDER);
}

TEST(Mixer, AnIdStopsOnlyItsOwnStartAndAnEarlyVolumeSticks) {
  const auto audio = open_with_driver("dummy");
  const SoundId first = audio->play_effect("blower.mp3");
  audio->play_effect("blower.mp3");
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio->stop_effect(first);
  audio->play_effect("blower.mp3");  // on the channel that has just come free
  // The first id now refers to a sound that has ended, though its channel is busy again. Stopping
  // by channel alone would silence the new sound and leave one playing instead of two.
  for (const SoundId stale : {first, SoundId{0}, SoundId{99}}) audio->stop_effect(stale);
  EXPECT_EQ(Mix_Playing(-1), 2);

  audio->set_music_volume(0.5f);
  audio->play_music("Bg_music.mp3");
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Passing -1 reads the volume without changing it. It was set before any music played and must
  // still apply.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

TEST(Mixer, AMissingSoundOrDeviceGivesOneWarningAndSilence) {
  const CapturedLog log;
  for (const char* driver : {"dummy", "no such driver"}) {
    const auto audio = open_with_driver(driver);
    // Each lost sound is requested twice but may be reported once. Without a device only that is
    // reported, and the returned id can still be passed to stop_effect().
    for (int twice = 0; twice < 2; ++twice) audio->stop_effect(audio->play_effect("lost.mp3"));
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("lost.mp3"), HasSubstr("No sound device")));
}

// The software renderer on a 400 x 400 surface.
struct Drawing : testing::Test {
  // The link lets one graphics object load both real assets and files that a test writes to its
  // own folder.
  Drawing() { std::filesystem::create_directory_symlink(ASSET_FOLDER, folder.path() / "assets"); }

  std::array<int, 3> pixel_of(const std::vector<Quad>& quads, int x, int y) {
    graphics.render({{400, 400}, quads});
    // Scene y counts upwards and surface rows downwards, so y = 300 is read from row 99.
    const SDL_Rect place{x, 399 - y, 1, 1};
    std::array<Uint8, 4> pixel{};
    SDL_RenderReadPixels(renderer.get(), &place, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4);
    return {pixel[0], pixel[1], pixel[2]};
  }

  static Corners filling(float rotation = 0) {
    return Affine::placing({200, 200}, {200, 200}, 1, rotation)(Size{400, 400});
  }

  TempFolder folder;
  CapturedLog log;
  // The order of these members matters: the renderer draws on the surface and the graphics use the
  // renderer, and they are destroyed in reverse.
  Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888)};
  Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  platform::SdlGraphics graphics{*renderer, folder.path(), 1};
};

auto is_about(std::array<int, 3> colour) {
  // Allows each channel to be off by 4 either way, which leaves room for rounding.
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 4), testing::Le(value + 4)); };
  return ElementsAre(near(colour[0]), near(colour[1]), near(colour[2]));
}

TEST_F(Drawing, TintsVeilsAndTurnsAPicture) {
  // A grey square with a red upper left quarter.
  const SDL_Rect quarter{0, 0, 200, 200};
  // The surface serves as a canvas for the test picture first; rendering overwrites it later,
  // after the file is saved.
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 200, 200, 200));
  SDL_FillRect(surface.get(), &quarter, SDL_MapRGB(surface->format, 250, 0, 0));
  IMG_SavePNG(surface.get(), (folder.path() / "flag.png").c_str());
  const Picture flag = graphics.load("flag.png");
  const Picture veil = graphics.load("assets/img_transparent_black.png");
  const Quad upright{.texture = flag.get(), .corners = filling()};

  EXPECT_THAT(pixel_of({upright}, 100, 300), is_about({250, 0, 0}));
  // The tint multiplies each channel: grey (200, 200, 200) with (0, 255, 0) leaves (0, 200, 0).
  EXPECT_THAT(pixel_of({{.texture = flag.get(), .corners = filling(), .tint = {0, 255, 0}}}, 300, 300),
              is_about({0, 200, 0}));
  // The veil lets 40% through, so red 250 becomes 100.
  EXPECT_THAT(pixel_of({upright, {.texture = veil.get(), .corners = filling()}}, 100, 300), is_about({100, 0, 0}));
  const Quad turned{.texture = flag.get(), .corners = filling(90)};
  // A positive rotation turns clockwise, so the red quarter moves from the upper left to the upper
  // right.
  EXPECT_THAT(pixel_of({turned}, 320, 280), is_about({250, 0, 0}));
  EXPECT_THAT(pixel_of({turned}, 120, 300), is_about({200, 200, 200}));
}

TEST_F(Drawing, APictureHasTheSameSizeInPointsAtEitherDensity) {
  platform::SdlGraphics dense(*renderer, ASSET_FOLDER, 2);
  EXPECT_EQ(dense.load("dummy_screw.png")->size, (Size{56, 56}));
  EXPECT_EQ(graphics.load("assets/dummy_screw.png")->size, (Size{56, 56}));
}

TEST_F(Drawing, ADamagedPictureIsRefusedOrNamedOnceAndNotDrawn) {
  folder.write("text.png", "this is no picture, though it is long enough");
  EXPECT_FALSE(graphics.load("text.png") || graphics.load("lost.png"));

  // Keeps only the first 200 bytes of a real picture. It is drawn twice, must leave the surface
  // black, and may be named in one warning only.
  folder.write("cut.png", folder.read("assets/ph1_panel.png").substr(0, 200));
  const Picture cut = graphics.load("cut.png");
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_THAT(pixel_of({{.texture = cut.get(), .corners = filling()}}, 200, 200), ElementsAre(0, 0, 0));
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cut.png")));
}

}  // namespace
}  // namespace support
