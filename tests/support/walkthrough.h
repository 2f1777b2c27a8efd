#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/game.h"

namespace support {

inline constexpr std::array<Vec2, 4> kCaseScrews{{{441, 526}, {598, 526}, {443, 242}, {621, 249}}};
inline constexpr Vec2 kComputer{520, 410};
inline constexpr Vec2 kScrewdriverSlot{255, 131};
inline constexpr Vec2 kMagnifierSlot{785, 129};
inline constexpr Vec2 kDeskSlot{488, 127};
inline constexpr Vec2 kUpperFrame{102, 649};
inline constexpr Vec2 kLowerFrame{102, 492};
inline constexpr Vec2 kEraser{88, 585};
inline constexpr Vec2 kWire{92, 487};
inline constexpr Vec2 kPowerButton{660, 311};
inline constexpr Vec2 kLevelListButton{-8, 688};
inline constexpr Vec2 kShareButton{1000, 688};
inline constexpr Vec2 kNextButton{645, 172};

inline constexpr const char* kHand = "hint_hand_indication.png";
inline constexpr const char* kRing = "hint_round.png";
inline constexpr const char* kTurningArrow = "screw_drivwer_rotate_hint_white.png";
inline constexpr const char* kScrewdriverIcon = "ph1_panel_tool_1.png";
inline constexpr const char* kScrewdriver = "ph1_move_tool_1.png";
inline constexpr const char* kTapSound = "TapSound.mp3";
inline constexpr const char* kButtonSound = "Other button.mp3";
inline constexpr const char* kSparkleSound = "particle 1.mp3";
inline constexpr const char* kFanfare = "full_screen.mp3";
inline constexpr int kGreyed = 150;

// Where the finger is when a tool's working end lies on `point`.
constexpr Vec2 screwdriver_on(Vec2 point) { return point - Vec2{140, 26}; }
constexpr Vec2 zoom_screwdriver_on(Vec2 point) { return point - Vec2{150, 20}; }
constexpr Vec2 wire_on(Vec2 point) { return point - Vec2{0, 50}; }
constexpr Vec2 iron_on(Vec2 point) { return point - Vec2{85, -200}; }

// One thing that a child does, and how long the game then takes to be ready for the next.
// A move made too early or too late does no harm.
struct Move {
  std::string name;
  std::function<void(Game&)> gesture;  // it may leave the finger down
  Seconds pause;
  std::optional<Vec2> picks_at = {};  // for a drag

  void play(Game& game) const;
};

// Every move of a level, from its first tap to the power button. `radius` is that of the circles round the case screws.
std::vector<Move> walkthrough(int level, float radius = 40);

// A game that has been brought, by touches, to the start of a level.
class LevelGame : public Game {
 public:
  explicit LevelGame(int level, Setup setup = {});

  // Plays the moves that are still to come, up to but without the one of this name.
  void play_until(const std::string& name);
  void play_next() { moves_.at(next_++).play(*this); }
  // Makes the next move's gesture and no more: the finger stays down and no time passes.
  void start_next() { moves_.at(next_++).gesture(*this); }
  // For a move that the test has made in its own way.
  void skip_move() { ++next_; }
  // Plays the remaining moves, and says whether the level is then stored as completed.
  bool finish();

 private:
  int level_;
  std::vector<Move> moves_;
  std::size_t next_ = 0;
};

}  // namespace support
