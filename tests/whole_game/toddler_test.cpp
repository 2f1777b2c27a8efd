// A seeded toddler gets in the way of real progress; afterwards the level must still be winnable.
// TODDLER_SEEDS=FIRST-LAST plays other seeds than the usual ones, and TODDLER_SEEDS=N-N replays one.

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>

#include "app/shared_state.h"
#include "support/walkthrough.h"

namespace support {
namespace {

// Turns random draws into input for the game. Which draws are made depends on the pictures on
// screen as well as the seed, so adding or reordering a call to below changes what a seed does
// from there on.
class Toddler {
 public:
  Toddler(Game& game, unsigned seed) : game_(game), random_(seed) {}

  long events() const { return events_; }
  // Gives 0 to limit - 1; limit must be above zero, or the remainder divides by zero.
  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

  void fidget(int count) {
    for (int i = 0; i < count; ++i) act();
    events_ += count;
  }

  // The move itself, but cut short, overdone, or not waited for.
  void botch(const Move& move) {
    move.gesture(game_);
    if (below(3) == 0) game_.circle(somewhere(), 30, 1.5f);
    if (below(3) != 0) game_.lift();
    // The factor runs from 0 to 1.1: a draw of 0 skips the pause, 5 halves it and 11 overstays it
    // by a tenth.
    game_.wait(move.pause * (below(12) / 10.0));
    ++events_;
  }

 private:
  float between(int low, int high) { return static_cast<float>(low + below(high - low + 1)); }

  // Mostly on a picture, often on its very centre.
  Vec2 somewhere() {
    const auto& quads = director().draw().quads;
    // The empty check also keeps below from being given a limit of 0 further down.
    if (below(4) == 0 || quads.empty()) return {between(-128, 1152), between(0, 768)};
    if (below(5) == 0) return kSlots.at(below(kSlots.size()));
    const Vec2 world = bounds_of(quads.at(below(static_cast<int>(quads.size()))).corners).centre();
    // Undoes a horizontal scale of 0.8 about x = 512: a picture at 912 becomes 1012, while 0 and
    // 1024 become -128 and 1152, the limits of the clamp below.
    const Vec2 point = Vec2{512 + (world.x - 512) / 0.8f, world.y} + Vec2{between(-20, 20), between(-20, 20)};
    // Nineteen out of twenty points that fall in this corner are replaced by kComputer.
    const bool leads_away = point.x < 50 && point.y > 630;
    return leads_away && below(20) != 0 ? kComputer : Vec2{std::clamp(point.x, -128.0f, 1152.0f), point.y};
  }

  void act() {
    switch (below(14)) {
      case 0:
      case 1:
        return game_.tap(somewhere());
      case 2:
        return double_tap(somewhere());
      case 3:
      case 4:
        return game_.press(somewhere());
      case 5:
        return game_.slide_to(somewhere());
      case 6:
        return game_.jump_to(below(2) == 0 ? somewhere() : zoom_screwdriver_on(somewhere()));
      case 7:
        return circle(somewhere());
      case 8:
        return game_.lift();
      case 9:
        // The second finger gets its phase at random, whatever it did before, so it may still be
        // down when the toddler stops.
        return game_.send(TouchEvent::Phase(below(3)), somewhere(), 1);
      case 10:
        return below(2) == 0 ? game_.tap(kShareButton) : game_.press_back();
      case 11:
        return pause();
      case 12:
        return director().advance(Seconds{below(3000) / 1000.0});
      default:
        return game_.wait(Seconds{below(600) / 1000.0});
    }
  }

  void double_tap(Vec2 at) {
    game_.tap(at);
    game_.tap(at);
  }

  void circle(Vec2 centre) {
    const float radius = between(15, 60);
    game_.circle(centre, radius, 1.5f, below(2) == 0 ? Way::clockwise : Way::counter_clockwise);
  }

  void pause() {
    game_.application().onEnterBackground();
    game_.wait(0.2s);
    game_.application().onEnterForeground();
  }

  static constexpr std::array kSlots{kScrewdriverSlot, kMagnifierSlot, kDeskSlot, kUpperFrame,
                                     kLowerFrame,      kWire,          kEraser};

  Game& game_;
  std::mt19937 random_;
  long events_ = 0;
};

bool is_in_a_level(Game& game) { return game.sees("img_btnshare.png"); }

// A patient adult takes over, and simply plays the level from its first move on.
bool can_be_won(Game& game) {
  // The toddler may have left either finger down, and both have to be up before the first proper
  // move.
  game.send(TouchEvent::Phase::ended, {}, 1);
  game.lift();
  game.wait(6s);
  // A toddler who has left the level has not wedged it, so there is nothing more to play.
  if (!is_in_a_level(game)) return true;
  // Botched moves may already have set off a fanfare, so only a count above this one is a win.
  const int fanfares = game.heard(kFanfare);
  for (const Move& move : walkthrough(tavrello::shared.WhichLevel)) {
    move.play(game);
    if (game.heard(kFanfare) > fanfares) return game.has_stored(tavrello::shared.which_level_complete);
  }
  return false;
}

// Seeds take the levels in turn, and every thirteenth starts on the splash. Returns the number of events.
long play(unsigned seed) {
  // The usual seeds 1-104 give each remainder eight times; seed 14 plays level 1, and seed 13
  // starts on the splash.
  const int level = static_cast<int>(seed % 13);
  Game game({.frames_a_second = seed % 3 == 0 ? 15 : 60, .progress = progress_before(level == 0 ? 12 : level)});
  game.graphics.writes_files = false;
  Toddler toddler(game, seed);
  if (level == 0) {
    toddler.fidget(400);
  } else {
    game.go_to_level(level);
    const std::vector<Move> moves = walkthrough(level);
    const int start = toddler.below(static_cast<int>(moves.size()));
    // Between one and twelve moves are botched: with 20 moves, a start of 15 and a draw of 9 give
    // min(25, 20), so moves 0 to 14 are played properly and 15 to 19 botched.
    const int end = std::min(start + 1 + toddler.below(12), static_cast<int>(moves.size()));
    for (int i = 0; i < end; ++i) {
      i < start ? moves[i].play(game) : toddler.botch(moves[i]);
      if (i >= start) toddler.fidget(toddler.below(2) == 0 ? toddler.below(6) : toddler.below(200));
    }
  }
  EXPECT_TRUE(can_be_won(game)) << "replay with TODDLER_SEEDS=" << seed << '-' << seed;
  EXPECT_THAT(game.log.warnings, testing::IsEmpty()) << seed;
  return toddler.events();
}

TEST(Toddler, NeverWedgesALevel) {
  const char* wanted = std::getenv("TODDLER_SEEDS");
  unsigned first = 0;
  unsigned last = 0;
  char dash = 0;
  // Text that does not read as number, character, number stops the test before any seed is played.
  ASSERT_TRUE(std::istringstream(wanted != nullptr ? wanted : "1-104") >> first >> dash >> last);
  long events = 0;
  for (unsigned seed = first; seed <= last; ++seed) {
    std::cout << "seed " << seed << std::endl;  // flushed, so that a crash names its seed
    events += play(seed);
  }
  std::cout << events << " events\n";
}

}  // namespace
}  // namespace support
