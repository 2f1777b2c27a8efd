#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "support/fakes.h"
#include "support/test_graphics.h"

namespace support {

// One picture on the screen. Like every point here, its centre is in the space in which the screens are laid out.
struct Sight {
  Vec2 centre{};
  float scale = 1;
  int opacity = kOpaque;
  Colour tint{};
  bool is_mirrored = false;
};

enum class Way { counter_clockwise = 1, clockwise = -1 };

struct Setup {
  Size window{1280, 768};
  int frames_a_second = 60;
  std::string progress{};        // the store's file before the launch
  Graphics* graphics = nullptr;  // a real window's, for the benchmarks
};

// The real game on a stepped clock, played by one finger that reports 120 times a second in whole pixels.
class Game {
 public:
  explicit Game(const Setup& setup = {});

  // A new launch that finds the same writable folder.
  void restart();
  void wait(Seconds time);

  void press(Vec2 at);
  void slide_to(Vec2 to);
  // In one report, touching nothing on the way.
  void jump_to(Vec2 to);
  void lift();
  void tap(Vec2 at);
  void drag(Vec2 from, Vec2 to);
  // These two keep the finger down. They start left of the centre, at a turn a second.
  void circle(Vec2 centre, float radius, float turns, Way way = Way::counter_clockwise);
  void circle_until_a_sound(Vec2 centre, float radius, Way way = Way::counter_clockwise);
  void send(TouchEvent::Phase phase, Vec2 at, std::int64_t finger = 0);
  void press_back() { director_->handle(Key::back); }

  // From the splash, by touches. The level has to be open.
  void go_home();
  void go_to_level_selection();
  void go_to_level(int level);

  // Back to front, leaving out what is off the screen.
  std::vector<Sight> sights(const std::string& picture);
  bool sees(const std::string& picture) { return !sights(picture).empty(); }
  std::optional<Sight> sight_near(const std::string& picture, Vec2 at, float within = 3);
  // -1 when the picture is not there.
  int opacity_at(const std::string& picture, Vec2 at) {
    return sight_near(picture, at).value_or(Sight{.opacity = -1}).opacity;
  }
  // These two let time pass.
  bool sees_within(Seconds time, const std::string& picture);
  bool sees_pulsing(const std::string& picture, Vec2 at);
  int heard(const std::string& sound) const { return static_cast<int>(std::ranges::count(audio.played, sound)); }
  bool has_stored(int level) const;
  bool has_ended() const { return director_->has_ended(); }
  void save_frame(const std::filesystem::path& file);

  Application& application() { return *application_; }

  TempFolder folder;
  CapturedLog log;
  TestGraphics graphics;
  RecordingAudio audio;
  RecordingHost host{ASSET_FOLDER, folder.path()};

 private:
  void circle_step(Vec2 centre, float radius, int step, Way way);

  Setup setup_;
  std::unique_ptr<Application> application_;
  std::optional<Director> director_;
  Seconds unplayed_{};
  Vec2 finger_;
  bool is_finger_down_ = false;
};

// The store's file with every level before this one completed.
std::string progress_before(int level);

}  // namespace support
