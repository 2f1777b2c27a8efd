/*
 * Plays the real application in a test, with simulated time and a single finger. Gestures break
 * down into press(), jump_to() and lift(), which end in send(); wait() moves time on by advancing
 * the director in whole frames. Looking works on the director's draw list, whose quads are turned
 * back into layout points. The layout is 1280 wide on the screen and the director's space 1024, so
 * squeezed() and unsqueezed() convert at this border.
 */
#include "support/game.h"

#include <cmath>

#include "app/game_app.h"

namespace support {
namespace {

using Phase = TouchEvent::Phase;

constexpr int kReportsASecond = 120;
constexpr float kPointsAReport = 5;
constexpr float kSqueeze = 0.8f;
constexpr Size kDesign{1024, 768};

// Scales x about the middle, 512: the home button at -29 becomes 79.2, which is pixel 99 of 1280.
Vec2 squeezed(Vec2 point) { return {512 + (point.x - 512) * kSqueeze, point.y}; }
Vec2 unsqueezed(Vec2 world) { return {512 + (world.x - 512) / kSqueeze, world.y}; }
float length(Vec2 v) { return std::hypot(v.x, v.y); }
std::string stored_line(int level) { return "level_" + std::to_string(level) + "_complete=1\n"; }

Sight sight_of(const Quad& quad) {
  // Corners 0 and 3 end one side of the picture, so its length gives the scale even when the
  // picture is turned.
  const float height = length(unsqueezed(quad.corners[3]) - unsqueezed(quad.corners[0]));
  return {.centre = unsqueezed(bounds_of(quad.corners).centre()),
          .scale = height / quad.texture->size.height,
          .opacity = quad.opacity,
          .tint = quad.tint,
          .is_mirrored = quad.crop.width < 0};
}

}  // namespace

std::string progress_before(int level) {
  std::string text;
  for (int done = 1; done < level; ++done) text += stored_line(done);
  return text;
}

Game::Game(const Setup& setup) : setup_(setup) {
  if (!setup.progress.empty()) folder.write("progress.ini", setup.progress);
  restart();
}

void Game::restart() {
  // The old director goes before the application is replaced, and the new one exists before
  // onLaunch(). Recordings, the finger and unplayed time carry over.
  director_.reset();
  application_ = tavrello::app_init();
  director_.emplace(setup_.graphics != nullptr ? *setup_.graphics : graphics, audio, host, setup_.window);
  application_->onLaunch();
  director_->advance(0s);
}

void Game::wait(Seconds time) {
  const Seconds frame = 1.0s / setup_.frames_a_second;
  // What is less than a frame stays in unplayed_: at 60 frames a second, two reports of 1/120 s
  // make one frame.
  for (unplayed_ += time; has_reached(unplayed_, frame); unplayed_ -= frame) director_->advance(frame);
}

void Game::send(Phase phase, Vec2 at, std::int64_t finger) {
  const Vec2 world = squeezed(at);
  const auto in_whole_pixels = [](float fraction, float pixels) { return std::round(fraction * pixels) / pixels; };
  director_->handle({phase,
                     finger,
                     {in_whole_pixels(world.x / kDesign.width, setup_.window.width),
                      in_whole_pixels(1 - world.y / kDesign.height, setup_.window.height)}});
}

void Game::press(Vec2 at) {
  if (is_finger_down_) lift();
  is_finger_down_ = true;
  finger_ = at;
  send(Phase::began, at);
}

void Game::jump_to(Vec2 to) {
  wait(1.0s / kReportsASecond);
  finger_ = to;
  send(Phase::moved, to);
}

void Game::slide_to(Vec2 to) {
  const Vec2 from = finger_;
  // 70 points give 1 + 14 = 15 reports of 4.67 points, 0.125 s in all; a slide to the same point
  // still sends one.
  const int steps = 1 + static_cast<int>(length(to - from) / kPointsAReport);
  for (int step = 1; step <= steps; ++step)
    jump_to(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
}

void Game::lift() {
  is_finger_down_ = false;
  send(Phase::ended, finger_);
}

void Game::tap(Vec2 at) {
  press(at);
  wait(0.05s);
  lift();
}

void Game::drag(Vec2 from, Vec2 to) {
  press(from);
  slide_to(to);
  lift();
}

void Game::circle_step(Vec2 centre, float radius, int step, Way way) {
  // One report is 3 degrees. Step 0 is at 180 degrees, left of the centre.
  const float degrees = 180 + 360 * static_cast<float>(step * static_cast<int>(way)) / kReportsASecond;
  const Vec2 point = centre + direction(degrees) * radius;
  is_finger_down_ ? jump_to(point) : press(point);
}

void Game::circle(Vec2 centre, float radius, float turns, Way way) {
  for (int step = 0; static_cast<float>(step) <= turns * kReportsASecond; ++step)
    circle_step(centre, radius, step, way);
}

void Game::circle_until_a_sound(Vec2 centre, float radius, Way way) {
  constexpr int kMostTurns = 4;
  const std::size_t sounds = audio.played.size();
  // Any new effect ends the circling, otherwise four turns do; the finger stays down where it then
  // is.
  for (int step = 0; step <= kMostTurns * kReportsASecond && audio.played.size() == sounds; ++step) {
    circle_step(centre, radius, step, way);
  }
}

void Game::go_home() { wait(6.1s); }

void Game::go_to_level_selection() {
  go_home();
  tap({403, 323});
  wait(5.6s);
}

void Game::go_to_level(int level) {
  go_to_level_selection();
  for (int page = 1; page < level; ++page) {
    tap({967, 384});
    // Longer than the second for which the pages rest after a turn.
    wait(1.1s);
  }
  tap({512, 384});
  wait(2.6s);
  audio.played.clear();
  log.debug.clear();
}

std::vector<Sight> Game::sights(const std::string& picture) {
  std::vector<Sight> found;
  for (const Quad& quad : director_->draw().quads) {
    const bool is_on_screen = bounds_of(quad.corners).meets({0, 0, kDesign.width, kDesign.height});
    if (quad.texture != nullptr && quad.texture->name == picture && is_on_screen) found.push_back(sight_of(quad));
  }
  return found;
}

std::optional<Sight> Game::sight_near(const std::string& picture, Vec2 at, float within) {
  std::optional<Sight> topmost;
  for (const Sight& sight : sights(picture)) {
    // The list runs back to front, so the last match is the topmost.
    if (length(sight.centre - at) <= within) topmost = sight;
  }
  return topmost;
}

bool Game::sees_within(Seconds time, const std::string& picture) {
  for (; !sees(picture) && time > 0s; time -= 0.1s) wait(0.1s);
  return sees(picture);
}

bool Game::sees_pulsing(const std::string& picture, Vec2 at) {
  float least = INFINITY;
  float most = 0;
  for (int look = 0; look < 9; ++look) {
    // A picture absent from every look reads as 1 each time, so the result is false.
    const float scale = sight_near(picture, at).value_or(Sight{}).scale;
    least = std::min(least, scale);
    most = std::max(most, scale);
    wait(0.1s);
  }
  return most - least > 0.02f;
}

bool Game::has_stored(int level) const {
  // The newlines make it match a whole line, the first included; a level stored as 2 does not
  // count.
  return ('\n' + folder.read("progress.ini")).find('\n' + stored_line(level)) != std::string::npos;
}

// As it looks in the 1280 x 768 window.
void Game::save_frame(const std::filesystem::path& file) {
  DrawList list = director_->draw();
  // Here x is stretched from the left edge, not the middle: 0 stays 0 and 1024 becomes 1280.
  list.size.width /= kSqueeze;
  for (Quad& quad : list.quads) {
    for (Vec2& corner : quad.corners) corner.x /= kSqueeze;
  }
  graphics.save_png(list, file);
}

}  // namespace support
