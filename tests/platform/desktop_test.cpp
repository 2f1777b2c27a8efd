/*
 * Checks the desktop side of the game: which links and files the host opens, how large the window
 * and its pictures become, and how SDL events turn into touches, pauses and the end of the game.
 * The EventRouter tests feed hand-made events to the router and read the result from sounds and
 * pictures.
 */
#include <gmock/gmock.h>

#include "platform/desktop_host.h"
#include "platform/event_router.h"
#include "platform/window.h"
#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kActivity = "com/vxq/tavrellobench/AppActivity";

TEST(DesktopHost, FindsOnlyItsOwnMethodsAndOpensOnlyFilesOfTheWritableFolder) {
  const CapturedLog log;
  std::vector<std::string> opened;
  const auto opener = [&](const std::string& target) {
    opened.push_back(target);
    return true;
  };
  platform::DesktopHost host({"/assets", "/home", ""}, opener);
  EXPECT_FALSE(host.find_method("Other", "OpenUrl", "()V"));
  EXPECT_FALSE(host.find_method(kActivity, "callShare", "()V"));

  host.find_method(kActivity, "OpenUrl", "()V")("");
  // Only the first name is a plain file in the writable folder, and it is opened with its odd
  // characters unchanged. The other four try to leave the folder or name no file; each gives a
  // warning and opens nothing.
  for (const char* name : {"/a $(b).png", "/../secret", "/..", "/etc/passwd", ""}) {
    host.find_method(kActivity, "callShare", "(Ljava/lang/String;)V")(name);
  }
  platform::DesktopHost({"/assets", "/home", "https://example.org"}, opener)
      .find_method(kActivity, "OpenUrl", "()V")("");
  EXPECT_THAT(opened, ElementsAre("/assets/more_apps.html", "/home/a $(b).png", "https://example.org"));
  EXPECT_EQ(log.warnings.size(), 4);
}

TEST(Window, KeepsItsShapeOnASmallDisplayAndTakesSharperPicturesOnALargeOne) {
  const SDL_Point wanted{1280, 768};
  const auto fitted = [&](SDL_Point room) {
    return std::pair(platform::fitted_size(wanted, room).x, platform::fitted_size(wanted, room).y);
  };
  EXPECT_EQ(fitted({1920, 1080}), std::pair(1280, 768));
  // Height is the tighter limit: 600 / 768 = 0.78125, and 1280 × 0.78125 = 1000, so the shape is
  // kept.
  EXPECT_EQ(fitted({1024, 600}), std::pair(1000, 600));
  EXPECT_EQ(platform::density_for(wanted, {1280, 1024}), 1);
  EXPECT_EQ(platform::density_for(wanted, {1920, 1080}), 2);
}

// Level 1, with its screwdriver ready to be picked, played by SDL's events.
struct EventRouter : testing::Test, LevelGame {
  EventRouter() : LevelGame(1) {
    play_until("seat 1");
    audio.played.clear();
  }

  void route(const SDL_Event& event) { router.route(event, {1280, 768}); }

  void mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
    SDL_Event event{.type = type};
    event.button.which = device;
    event.button.button = button;
    // In the mapping that finger() uses, this pixel is the scene point (383 - 128, 768 - 637) =
    // (255, 131), where the screwdriver waits.
    event.button.x = 383;
    event.button.y = 637;
    route(event);
  }

  void finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    SDL_Event event{.type = type};
    event.tfinger.fingerId = id;
    // Undoes the router's mapping. The window is 1280 wide and the scene 1024, which leaves a
    // margin of 128 on each side; SDL gives finger positions as fractions of the window with y
    // counted downwards.
    event.tfinger.x = (at.x + 128) / 1280;
    event.tfinger.y = 1 - at.y / 768;
    route(event);
  }

  void window(Uint8 change) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = change;
    route(event);
  }

  platform::EventRouter router{director(), application()};
};

TEST_F(EventRouter, OnlyTheLeftButtonOfARealMouseIsATouch) {
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  // SDL also reports touches as mouse events under this device id. Taking them would make one
  // touch count twice.
  mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  EXPECT_THAT(audio.played, IsEmpty());
  mouse(SDL_MOUSEBUTTONDOWN);
  EXPECT_THAT(audio.played, ElementsAre(kTapSound));
}

TEST_F(EventRouter, ATouchThatTheSystemTakesAwayEndsAndMinimisingPauses) {
  finger(SDL_FINGERDOWN, 7, kScrewdriverSlot);
  finger(SDL_FINGERMOTION, 7, {100, 400});
  finger(SDL_FINGERDOWN, 8, {900, 400});
  // Neither finger ever sends an up event; minimising has to end their touches. While paused the
  // screwdriver stays where it was, and after the restore it flies home and can be picked again by
  // a new finger.
  window(SDL_WINDOWEVENT_MINIMIZED);
  wait(1s);
  EXPECT_TRUE(router.is_minimised() && sight_near(kScrewdriver, {170, 415}));
  EXPECT_EQ(audio.volume, 0);

  window(SDL_WINDOWEVENT_RESTORED);
  wait(0.6s);
  EXPECT_FALSE(router.is_minimised() || sees(kScrewdriver));
  finger(SDL_FINGERDOWN, 9, kScrewdriverSlot);
  EXPECT_EQ(heard(kTapSound), 2);
}

TEST_F(EventRouter, ClosingTheWindowWorksWhileInputIsLocked) {
  // The tap starts the screwdriver's return, during which input is locked; quitting must not wait
  // for that.
  tap(kScrewdriverSlot);
  route({.type = SDL_QUIT});
  EXPECT_TRUE(has_ended());
}

}  // namespace
}  // namespace support
