// Usage: screenshots FOLDER [LEVEL]
// Saves a picture of every screen, and of every move of every level: once with the finger still down, once after it.
// Level 0 stands for the screens.

#include <cstdio>
#include <cstdlib>

#include "support/walkthrough.h"

namespace {

using namespace support;

// Numbers the pictures of one level in the order they are taken: the first of level 3, named
// start, becomes "03-01 start.png". It keeps a reference, so the game has to outlive it.
class Album {
 public:
  Album(Game& game, std::filesystem::path folder, int level) : game_(game), folder_(std::move(folder)), level_(level) {}

  void add(const std::string& name) {
    game_.save_frame(folder_ / (two_digits(level_) + '-' + two_digits(++count_) + ' ' + name + ".png"));
  }

  void add_after(Seconds time, const std::string& name) {
    game_.wait(time);
    add(name);
  }

 private:
  // 7 becomes 107 and then "07"; this holds from 0 to 99.
  static std::string two_digits(int number) { return std::to_string(100 + number).substr(1); }

  Game& game_;
  std::filesystem::path folder_;
  int level_;
  int count_ = 0;
};

void photograph_screens(const std::filesystem::path& folder) {
  // With levels 1 to 11 stored, all twelve cards are open.
  Game game({.progress = progress_before(12)});
  Album album(game, folder, 0);
  album.add_after(1s, "splash");
  album.add_after(5s, "home");
  game.tap({403, 323});
  album.add_after(0.3s, "play");
  album.add_after(0.65s, "corner fade");
  game.wait(5s);
  for (int level = 1; level <= 12; ++level) {
    album.add("card");
    game.tap({967, 384});
    game.wait(1.1s);
  }

  std::filesystem::remove(game.folder.path() / "progress.ini");  // a new installation
  // The new launch finds no stored progress, which leaves the card of level 2 locked.
  game.restart();
  game.go_to_level_selection();
  game.tap({967, 384});
  album.add_after(1.1s, "locked card");
}

void photograph_level(const std::filesystem::path& folder, int level) {
  LevelGame game(level);
  Album album(game, folder, level);
  album.add("start");
  for (const Move& move : walkthrough(level)) {
    // Calls the gesture itself, because play() would lift the finger before the first picture.
    move.gesture(game);
    album.add_after(0.25s, move.name);
    game.lift();
    album.add_after(move.pause, "after " + move.name);
  }
  album.add_after(4s, "end panel");
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 2) {
    std::fputs("Usage: screenshots FOLDER [LEVEL]\n", stderr);
    return EXIT_FAILURE;
  }
  std::filesystem::create_directories(arguments[1]);
  for (int level = 0; level <= 12; ++level) {
    // Compared as text, so level 3 is asked for as 3 and not as 03.
    if (count > 2 && arguments[2] != std::to_string(level)) continue;
    level == 0 ? photograph_screens(arguments[1]) : photograph_level(arguments[1], level);
  }
}
