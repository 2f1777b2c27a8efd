/*
 * Knows how to solve all twelve levels with a finger. A Script collects Moves without playing
 * them: its small steps are put together into repairs, and walkthrough() adds the opening of the
 * case for levels 1 to 9 and the power button at the end. LevelGame launches a Game, goes to a
 * level and steps through the moves in order. Each pause has to cover what the game does after the
 * gesture, because the next move follows at once.
 */
#include "support/walkthrough.h"

#include <utility>

namespace support {
namespace {

// Where screws_back() picks the screws up, in the order of the holes; its at() throws for more
// than four.
constexpr std::array<Vec2, 4> kTray{{{73, 340}, {115, 341}, {87, 307}, {128, 311}}};
constexpr float kSmallCircle = 28;

// Index 0 of "seat" becomes "seat 1"; play_until() finds moves by these names.
std::string numbered(const std::string& name, std::size_t index) { return name + ' ' + std::to_string(index + 1); }

struct Script {
  void tap(const std::string& name, Vec2 at, Seconds pause) {
    // Only presses; Move::play() or the caller lifts the finger.
    moves.push_back({name, [at](Game& game) { game.press(at); }, pause});
  }

  void drag(const std::string& name, const std::vector<Vec2>& way, Seconds pause) {
    // Captures by value, as the moves are played after the Script and the caller's list are gone.
    const auto gesture = [way](Game& game) {
      game.press(way.front());
      for (std::size_t i = 1; i < way.size(); ++i) game.slide_to(way[i]);
    };
    moves.push_back({name, gesture, pause, way.front()});
  }

  void circle(const std::string& name, Vec2 centre, float radius, Way way, Seconds pause) {
    moves.push_back({name, [=](Game& game) { game.circle_until_a_sound(centre, radius, way); }, pause});
  }

  void open_case(float radius) {
    tap("turn", kComputer, 1.6s);
    for (std::size_t k = 0; k < kCaseScrews.size(); ++k) {
      // For the screw at (441, 526) the finger stops at (301, 500), as screwdriver_on() takes off
      // 140 and 26.
      drag(numbered("seat", k), {kScrewdriverSlot, screwdriver_on(kCaseScrews[k])}, 1.4s);
      circle(numbered("unscrew", k), kCaseScrews[k], radius, Way::counter_clockwise, 1s);
    }
    tap("open", kComputer, 3s);
  }

  void magnify(Vec2 ring) { drag("magnify", {kMagnifierSlot, ring + Vec2{120, -140}}, 2.2s); }

  void turn_screws(const std::string& name, const std::vector<Vec2>& holes, Way way) {
    for (std::size_t k = 0; k < holes.size(); ++k) {
      drag(numbered("seat to " + name, k), {kUpperFrame, zoom_screwdriver_on(holes[k])}, 1s);
      // The last screw is followed by 4 s instead of 1 s before the next stage begins.
      circle(numbered(name, k), holes[k], kSmallCircle, way, k + 1 < holes.size() ? 1s : 4s);
    }
  }

  void screws_back(const std::vector<Vec2>& holes) {
    // All screws go back into their holes before the first is tightened.
    for (std::size_t k = 0; k < holes.size(); ++k) drag(numbered("refit", k), {kTray.at(k), holes[k]}, 1s);
    turn_screws("tighten", holes, Way::clockwise);
  }

  void clean_memory() {
    magnify({360, 386});
    constexpr Vec2 kLeft{335, 370};
    constexpr Vec2 kRight{654, 468};
    drag("take out 1", {kEraser, {500, 435}}, 1s);
    drag("rub 1", {kEraser, kLeft, kRight, kLeft}, 3.2s);
    drag("rub 2", {kEraser, {548, 426}, kRight, kLeft, kRight, kLeft}, 4.2s);
  }

  void blow_dust() {
    constexpr Vec2 kBlowerSlot{446, 127};
    drag("blow the top", {kBlowerSlot, {420, 400}, {800, 400}, {420, 400}}, 1s);
    drag("blow the rest", {kBlowerSlot, {800, 170}, {800, 280}, {420, 280}, {420, 170}, {800, 170}, {420, 400}}, 1.2s);
    tap("close", kComputer, 1.6s);
  }

  void swap_part(Vec2 ring, const std::vector<Vec2>& holes) {
    magnify(ring);
    turn_screws("loosen", holes, Way::counter_clockwise);
    drag("drop", {kLowerFrame, {438, 430}}, 4.2s);
    screws_back(holes);
  }

  void swap_board() {
    const std::vector<Vec2> holes{{681, 479}, {798, 479}, {683, 362}, {800, 360}};
    magnify({445, 389});
    // The modules come out before the screws are loosened and the card after; on the way back
    // modules, card and fan all precede the screws.
    tap("module 1 out", {368, 492}, 2.6s);
    tap("module 2 out", {412, 498}, 2.6s);
    turn_screws("loosen", holes, Way::counter_clockwise);
    tap("card out", {273, 273}, 2.6s);
    drag("drop", {kLowerFrame, {583, 445}}, 4.2s);
    drag("module 1 back", {{292, 123}, {371, 513}}, 1s);
    drag("module 2 back", {{525, 123}, {419, 515}}, 1s);
    drag("card back", {{734, 108}, {279, 276}}, 1s);
    drag("fan back", {{926, 119}, {738, 418}}, 1s);
    screws_back(holes);
  }

  void solder(Vec2 ring, const std::vector<Vec2>& joints) {
    magnify(ring);
    for (std::size_t k = 0; k < joints.size(); ++k) {
      // Each joint takes the wire first and then the iron. For (535, 411) the finger ends at (535,
      // 361) and then at (450, 611).
      drag(numbered("wire", k), {kWire, wire_on(joints[k])}, 2.2s);
      drag(numbered("iron", k), {kUpperFrame, iron_on(joints[k])}, k + 1 < joints.size() ? 2.5s : 3.8s);
    }
  }

  void swap_at_desk(Vec2 turn, Vec2 plug, Vec2 port) {
    tap("turn", turn, 1.6s);
    tap("unplug", plug, 1.7s);
    drag("plug in", {kDeskSlot, port}, 0.8s);
    tap("turn back", turn, 1.6s);
  }

  void repair(int level) {
    switch (level) {
      case 1:
        return clean_memory();
      case 2:
        return blow_dust();
      case 3:
        return swap_part({568, 349}, {{504, 477}, {586, 477}, {504, 360}, {585, 358}});
      case 4:
        return swap_part({330, 490}, {{355, 533}, {435, 534}, {357, 474}, {434, 469}});
      case 5:
        return swap_board();
      case 6:
        return swap_part({326, 290}, {{325, 487}, {324, 355}});
      case 7:
        return solder({398, 296}, {{538, 410}, {531, 424}});
      case 8:
        // Parentheses make this three copies of one point, so wire and iron go there three times.
        return solder({424, 376}, std::vector<Vec2>(3, {535, 411}));
      case 9:
        return solder({503, 385}, std::vector<Vec2>(3, {492, 485}));
      case 10:
        return swap_at_desk({640, 400}, {453, 256}, {449, 256});
      case 11:
        return swap_at_desk({640, 400}, {664, 253}, {689, 244});
      default:
        return swap_at_desk({428, 418}, {590, 401}, {595, 401});
    }
  }

  std::vector<Move> moves;
};

Setup with_progress(Setup setup, int level) {
  // Added to the caller's own progress. The level before has to be stored, or go_to_level() would
  // tap a locked card.
  setup.progress += progress_before(level);
  return setup;
}

}  // namespace

void Move::play(Game& game) const {
  gesture(game);
  game.lift();
  game.wait(pause);
}

std::vector<Move> walkthrough(int level, float radius) {
  Script script;
  if (level <= 9) script.open_case(radius);
  script.repair(level);
  script.tap("power", kPowerButton, 2.7s);
  return script.moves;
}

LevelGame::LevelGame(int level, Setup setup)
    : Game(with_progress(std::move(setup), level)), level_(level), moves_(walkthrough(level)) {
  go_to_level(level);
}

// Searches from the next move on: nothing is played if that one has the name, and a move already
// played is not found again.
void LevelGame::play_until(const std::string& name) {
  // An unknown name runs off the end, which throws.
  while (moves_.at(next_).name != name) play_next();
}

bool LevelGame::finish() {
  while (next_ < moves_.size()) play_next();
  return has_stored(level_);
}

}  // namespace support
