/*
 * Plays the three levels in which a part at the back of the computer is replaced: turn the case,
 * unplug, plug in, turn back, power. The parameterised tests run the same moves on each level with
 * that level's pictures, and the others look at the monitor cable and at the edges of the touch
 * zones. A LevelGame plays up to a named move; after a test has made a move by hand, skip_move()
 * steps over it so that finish() can play the rest.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::IsEmpty;

// The pictures that tell the levels apart, in the order in which the moves bring them up. Level 12
// shows the same cable plugged in and on the desk.
struct DeskLevel {
  int level;
  const char* old_part;
  const char* plugged_in;
  const char* on_the_desk;
  const char* screen;
};

class Desk : public testing::TestWithParam<DeskLevel> {
 protected:
  // The parameter is set before the fixture is built, so it can be used here.
  LevelGame game{GetParam().level};
};

TEST_P(Desk, ShowsEachStepAndSwapsThePartInSilenceWithoutAHand) {
  game.play_until("unplug");
  EXPECT_TRUE(game.sees("ph11_cpu_back.png") && game.sees(GetParam().old_part));
  game.audio.played.clear();
  // A short drag from the slot comes before the real unplugging, and neither may make a sound.
  game.drag(kDeskSlot, kDeskSlot + Vec2{0, -30});
  game.play_next();
  EXPECT_THAT(game.audio.played, IsEmpty());
  EXPECT_FALSE(game.sees(GetParam().old_part) || game.sees_within(2s, kHand));

  game.play_next();
  EXPECT_TRUE(game.sees(GetParam().plugged_in));
  game.play_next();
  EXPECT_TRUE(game.sees("ph_11_cpu_front.png") && game.sees(GetParam().on_the_desk));
  EXPECT_FALSE(game.sees("ph11_cpu_back.png"));
  // value() throws when there is no ring near this point, so a missing ring fails the test as
  // well.
  EXPECT_LT(game.sight_near(kRing, {661, 314}).value().scale, 0.36f);
  game.play_next();
  EXPECT_EQ(game.opacity_at(GetParam().screen, {419, 434}), kOpaque);
}

TEST_P(Desk, TheIconCannotBePickedAgainRightAfterThePlugIn) {
  game.play_until("plug in");
  game.press(kDeskSlot);
  // One plug-in point a level, picked by level - 10: level 11 takes the second, (689, 244). The
  // part connects while the finger is still down.
  game.jump_to(std::array<Vec2, 3>{{{449, 256}, {689, 244}, {594, 354}}}.at(GetParam().level - 10));
  game.audio.played.clear();
  // Were the icon live again at once, this tap would pick up a second copy and be heard.
  game.tap(kDeskSlot);
  EXPECT_THAT(game.audio.played, IsEmpty());
  game.wait(0.3s);
  // The plug-in was made by hand above, so the walkthrough must not try it again.
  game.skip_move();
  EXPECT_TRUE(game.finish());
}

INSTANTIATE_TEST_SUITE_P(Level, Desk,
                         testing::Values(DeskLevel{10, "keyboard_CPU_backside.png", "keyboard_CPU_back_white.png",
                                                   "keyboard_CPU_frontNew_white.png",
                                                   "last_screen_keyboard_replace.png"},
                                         DeskLevel{11, "ph11_old_mouse_attach.png", "ph11_new_mouse_attach.png",
                                                   "new_mouse_cpu_front.png", "last_screen_mouse_replace.png"},
                                         DeskLevel{12, "ph12_cable_frontMonitor_set.png", "ph12_move_cable.png",
                                                   "ph12_move_cable.png", "ph1_system_on.png"}),
                         [](const auto& each) { return std::to_string(each.param.level); });

TEST(MonitorCable, ConnectsOnItsRingAtTheHandsEndAndByItsRightEdge) {
  for (const Vec2 finger : {Vec2{594, 354}, Vec2{595, 401}, Vec2{480, 270}}) {
    LevelGame game(12);
    game.play_until("plug in");
    game.press(kDeskSlot);
    game.jump_to(finger);
    // Wherever the finger was, the cable ends up at the same place.
    EXPECT_TRUE(game.sight_near("ph12_move_cable.png", {543, 369})) << finger;
  }
}

TEST(MonitorCable, IsThereFromTheStartAndThePowerCableMakesWayForTheBackView) {
  LevelGame game(12);
  EXPECT_TRUE(game.sight_near("ph12_cable_frontMonitor_set.png", {545, 369}) &&
              game.sight_near("back_cable.png", {524, 385}));
  game.play_until("unplug");
  // The back view has its own power cable and light, and the front view's cable and monitor must
  // be gone while it shows.
  EXPECT_TRUE(game.sight_near("ph12_power_cable_Set.png", {541, 404}) &&
              game.sight_near("ph_12_Back_LED.png", {447, 410}));
  EXPECT_FALSE(game.sees("back_cable.png") || game.sees("moniter_Front.png"));
  game.play_until("power");
  // Turning the case back restores the first cable at its old place.
  EXPECT_TRUE(game.sight_near("back_cable.png", {524, 385}));
  EXPECT_FALSE(game.sees("ph12_power_cable_Set.png") || game.sees("ph_12_Back_LED.png"));
}

// Where the finger has to be for each step, edges included: a tap counts up to 100 points left of and below its
// target, and a new part plugs in by where its copy rides. Each step is tried just beyond each side of its zone, then
// on a corner. Level 12's cable is tried on its ring; where it also connects by its right edge depends on its width.
TEST(DeskZones, EachStepAnswersFromItsZoneAndNotBeyond) {
  // The ring marks a step that is waiting, so its presence tells whether a touch was accepted. The
  // two corners bound the zone for the finger and belong to it: unplugging on level 10 reaches 100
  // points each way from the ring at (453, 256).
  struct Zone {
    int level;
    const char* move;
    Vec2 ring;
    Vec2 lower_left;
    Vec2 upper_right;
  };
  const std::vector<Zone> zones{
      {10, "turn", {629, 417}, {529, 317}, {679, 467}},    {10, "unplug", {453, 256}, {353, 156}, {553, 356}},
      {10, "plug in", {449, 256}, {429, 204}, {509, 284}}, {10, "turn back", {652, 385}, {529, 317}, {679, 467}},
      {11, "unplug", {664, 253}, {564, 153}, {764, 353}},  {11, "plug in", {689, 244}, {636, 152}, {736, 252}},
      {12, "turn", {431, 419}, {336, 318}, {486, 468}},    {12, "unplug", {590, 401}, {490, 301}, {690, 501}},
      {12, "plug in", {594, 404}, {544, 304}, {644, 404}}, {12, "turn back", {424, 417}, {320, 325}, {470, 475}}};
  for (const auto& [level, move, ring, lower_left, upper_right] : zones) {
    // A hit uses the step up, so each corner gets a game of its own.
    for (const Vec2 corner : {lower_left, upper_right}) {
      LevelGame game(level);
      game.play_until(move);
      const bool is_drag = std::string(move) == "plug in";
      const auto touch = [&](Vec2 at) { is_drag ? game.jump_to(at) : game.tap(at); };
      // The finger stays down through the four misses and the hit, and the part rides along with
      // it.
      if (is_drag) game.press(kDeskSlot);
      const Vec2 middle = (lower_left + upper_right) * 0.5f;
      // One point outside each side, halfway along it. For unplugging on level 10 these are (352,
      // 256), (554, 256), (453, 155) and (453, 357).
      for (const Vec2 miss : {Vec2{lower_left.x - 1, middle.y}, Vec2{upper_right.x + 1, middle.y},
                              Vec2{middle.x, lower_left.y - 1}, Vec2{middle.x, upper_right.y + 1}}) {
        touch(miss);
        // A miss leaves the step waiting, so the next one can be tried in the same game.
        EXPECT_TRUE(game.sight_near(kRing, ring)) << level << ' ' << move << " at " << miss;
      }
      touch(corner);
      EXPECT_FALSE(game.sight_near(kRing, ring)) << level << ' ' << move << " at " << corner;
      if (is_drag) game.lift();
      game.wait(2s);
      game.skip_move();
      // Finishing shows that the corner did the whole step and not merely hid the ring.
      EXPECT_TRUE(game.finish()) << level << ' ' << move;
    }
  }
}

}  // namespace
}  // namespace support
