/*
 * Follows the levels in which parts are unscrewed, swapped and screwed back, checking the order of
 * the steps and what is shown between them. ZoomScrews runs the same tightening checks on levels 3
 * to 6, with the holes and last move of each taken from a ScrewLevel row. The remaining tests
 * cover single levels, often at awkward moments: a part still sliding, a tool flying home, or a
 * screwdriver seated while unseen. Such states are set up by start_next(), which leaves the finger
 * down, followed by a hand-made gesture.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::IsEmpty;

// The finger, already down, stays on its circle after the screw has come out.
void circle_on(Game& game, Vec2 screw, float radius) { game.circle(screw, radius, 1.5f); }

// What differs between the levels of a round: the holes of the first two screws and the name of
// the tightening move that ends it, "tighten 2" on level 6 and "tighten 4" on the others.
struct ScrewLevel {
  int level;
  Vec2 first_hole;
  Vec2 second_hole;
  const char* last_move;
};

class ZoomScrews : public testing::TestWithParam<ScrewLevel> {
 protected:
  LevelGame game{GetParam().level};
};

TEST_P(ZoomScrews, GoBackInOrderAndAreTightenedUnderAMirroredArrowWithADoubleBurst) {
  game.play_until("refit 1");
  game.audio.played.clear();
  // The first screw is due, so a drag to the second hole must pick up nothing; silence shows that.
  game.drag({140, 341}, GetParam().second_hole);
  EXPECT_THAT(game.audio.played, IsEmpty()) << "the second screw waits its turn";

  game.play_until("tighten 1");
  EXPECT_TRUE(game.sights(kTurningArrow).at(0).is_mirrored);
  EXPECT_FALSE(game.sees("screew_back.png"));
  game.audio.played.clear();
  game.play_next();
  // Tightening has to give two sparkles, and the screw's picture, absent a moment ago, now lies in
  // the first hole.
  EXPECT_EQ(game.heard(kSparkleSound), 2);
  EXPECT_TRUE(game.sight_near("screew_back.png", GetParam().first_hole));
}

TEST_P(ZoomScrews, AScrewTightenedWithoutSeatingLosesItsRing) {
  const Vec2 hole = GetParam().second_hole;
  game.play_until("seat to tighten 2");
  // The screwdriver is picked but never brought to the hole, so the ring that marks the target is
  // still there when circling begins. Finishing the screw has to clear it, as no seating did.
  game.press(kUpperFrame);
  ASSERT_TRUE(game.sight_near(kRing, hole));
  game.circle_until_a_sound(hole, 28, Way::clockwise);
  ASSERT_TRUE(game.sight_near("screew_back.png", hole));
  EXPECT_FALSE(game.sight_near(kRing, hole));
}

// The screwdriver, unseen, counts as held, and only the first screw of a round minds it.
TEST_P(ZoomScrews, AfterTheFirstTheyAreTightenedByABareFinger) {
  game.play_until("seat to tighten 2");
  // Passes over the seating in the script without playing it, so the circle below is made without
  // picking the screwdriver.
  game.skip_move();
  game.circle_until_a_sound(GetParam().second_hole, 28, Way::clockwise);
  game.wait(0.1s);
  EXPECT_TRUE(game.sight_near("screew_back.png", GetParam().second_hole));
}

TEST_P(ZoomScrews, TheIconReturnsGreyedAfterTheLastScrew) {
  game.play_until(GetParam().last_move);
  game.start_next();
  game.wait(0.5s);
  EXPECT_EQ(game.opacity_at(kScrewdriverIcon, kUpperFrame), kGreyed);
}

INSTANTIATE_TEST_SUITE_P(Level, ZoomScrews,
                         testing::Values(ScrewLevel{3, {504, 477}, {586, 477}, "tighten 4"},
                                         ScrewLevel{4, {355, 533}, {435, 534}, "tighten 4"},
                                         ScrewLevel{5, {681, 479}, {798, 479}, "tighten 4"},
                                         ScrewLevel{6, {325, 487}, {324, 355}, "tighten 2"}),
                         [](const auto& each) { return std::to_string(each.param.level); });

// Parameterised tests are registered as Level/ZoomScrews, so plain ones may use the same suite
// name; they do not get the fixture's game. A circle of radius 60 brings the screw out on level 3
// but misses the checkpoints on level 4, where the screw must still be in its hole.
TEST(ZoomScrews, TheDisksCheckpointsAreWideAndThePowerSuppliesNarrow) {
  const std::vector<std::tuple<int, Vec2, bool>> levels{{3, {504, 477}, true}, {4, {355, 533}, false}};
  for (const auto& [level, hole, comes_out] : levels) {
    LevelGame game(level);
    game.play_until("loosen 1");
    game.circle_until_a_sound(hole, 60);
    game.wait(0.2s);
    EXPECT_EQ(game.sight_near("screew_back.png", hole).has_value(), !comes_out) << level;
  }
}

TEST(ZoomScrews, OnlyThePowerSuppliesScrewdriverInvitesAsSoonAsTheScrewsAreBack) {
  for (const auto& [level, invites] : {std::pair{3, false}, std::pair{4, true}}) {
    LevelGame game(level);
    game.play_until("seat to tighten 1");
    EXPECT_EQ(game.opacity_at(kScrewdriverIcon, kUpperFrame), kOpaque) << level;
    EXPECT_EQ(game.sees_pulsing(kScrewdriverIcon, kUpperFrame), invites) << level;
  }
}

TEST(PartSwap, TheNewDiskSlidesIntoTheBayAndTheOldOneIsKeptInItsFrame) {
  LevelGame game(3);
  game.play_until("refit 1");
  EXPECT_TRUE(game.sight_near("ph3_zoom_new_hardDisk.png", {537, 418}));
  EXPECT_EQ(game.opacity_at("ph3_zoom_OldHardDisk.png", {97, 485}), kGreyed);
}

TEST(PartSwap, ANewPartDroppedWhileTheOldOneStillSlidesStaysInItsBay) {
  const std::vector<std::tuple<int, std::string, std::string, std::string, Vec2>> levels{
      {4, "loosen 4", "ph4_panel_tool_2.png", "ph4_move_new_smps.png", {526, 506}},
      {6, "loosen 2", "Lan_card_Btn.png", "ph6_LAn_Card_New.png", {429, 423}}};
  for (const auto& [level, last_screw, icon, installed, bay] : levels) {
    LevelGame game(level);
    game.play_until(last_screw);
    game.start_next();
    // Steps one frame at a time, for at most 300 frames or 5 s, to catch the first moment at which
    // the new part's icon is opaque. A longer wait would let the old part finish its slide and the
    // overlap would go untested.
    for (int frame = 0; frame < 300 && game.opacity_at(icon, kLowerFrame) != kOpaque; ++frame) game.wait(1.0s / 60);
    game.press(kLowerFrame);
    // The finger is not lifted: reaching the bay is enough to install the part.
    game.jump_to({430, 470});
    game.wait(1s);
    EXPECT_TRUE(game.sight_near(installed, bay)) << level;
    EXPECT_EQ(game.opacity_at(icon, kLowerFrame), kGreyed) << level;
  }
}

// The screw's own lock runs out in the middle of the flight that the tap starts.
TEST(NetworkCard, AScrewdriverPickedDuringItsFlightHomeIsNeverDraggedUnseen) {
  LevelGame game(6);
  game.play_until("loosen 1");
  game.start_next();
  game.lift();
  game.wait(2.55s);
  game.tap({900, 100});
  game.audio.played.clear();
  // Presses every 0.05 s, for up to a second, until the tap sound tells that the pick was
  // accepted. The screwdriver must then be drawn near the finger, about 100 points to its right
  // and 15 above.
  for (int attempt = 0; attempt < 20 && game.heard(kTapSound) == 0; ++attempt) {
    game.wait(0.05s);
    game.press(kUpperFrame);
  }
  game.slide_to({102, 200});
  EXPECT_TRUE(game.sight_near(kScrewdriver, {202, 215}));
}

// Deriving from LevelGame lets the tests call the game's methods directly. The constructor goes on
// circling the third case screw after it has come out, which leaves the turning arrow at the
// fourth although no screwdriver was brought there.
struct PowerSupply : testing::Test, LevelGame {
  PowerSupply() : LevelGame(4) {
    play_until("unscrew 3");
    start_next();
    circle_on(*this, kCaseScrews[2], 40);
    lift();
  }
};

TEST_F(PowerSupply, AScrewdriverPickedAfterAnUnseenSeatingIsSeen) {
  // Confirms that the constructor really reached the unseen seating; without it the check below
  // would prove nothing.
  ASSERT_TRUE(sight_near(kTurningArrow, kCaseScrews[3], 5));
  press(kScrewdriverSlot);
  EXPECT_TRUE(sees(kScrewdriver));
}

TEST_F(PowerSupply, AfterAnUnseenSeatingTheLastScrewStillsTheIconAndTheHand) {
  circle_until_a_sound(kCaseScrews[3], 40);
  // One putdown sound for each of the four case screws.
  ASSERT_EQ(heard("putdown.mp3"), 4);
  wait(0.5s);
  EXPECT_FALSE(sees_pulsing(kScrewdriverIcon, kScrewdriverSlot));
  EXPECT_FALSE(sees_within(2s, kHand));
}

struct Motherboard : testing::Test, LevelGame {
  Motherboard() : LevelGame(5) {}
};

TEST_F(Motherboard, NothingComesOutBeforeTheViewHasOpenedAndThenTheFirstModuleFirst) {
  play_until("magnify");
  audio.played.clear();
  tap({368, 492});
  EXPECT_THAT(audio.played, IsEmpty());

  play_next();
  // The tap falls on the second module, yet the first one leaves for (292, 123). The second stays
  // at (407, 505) and now carries the ring.
  tap({412, 498});
  wait(1.1s);
  EXPECT_TRUE(sight_near("ram_object.png", {292, 123}) && sight_near("ram_object.png", {407, 505}));
  EXPECT_TRUE(sight_near(kRing, {412, 498}));
}

TEST_F(Motherboard, AfterAnUnseenSeatingOnlyTheCardInvites) {
  play_until("loosen 3");
  start_next();
  // As in PowerSupply, circling on past the third screw puts the arrow at the fourth with the
  // screwdriver unseen.
  circle_on(*this, {683, 362}, 28);
  ASSERT_TRUE(sight_near(kTurningArrow, {804, 359}));
  circle_until_a_sound({800, 360}, 28);
  wait(1.2s);
  EXPECT_TRUE(sight_near("fan_object.png", {926, 119}) && sight_near(kRing, {273, 273}));
  EXPECT_FALSE(sees_pulsing(kScrewdriverIcon, kUpperFrame));
  EXPECT_FALSE(sees_within(2s, kHand));

  tap({273, 273});
  EXPECT_TRUE(sight_near(kHand, {120, 464})) << "beside the new board, until its loop starts";
  wait(0.8s);
  EXPECT_TRUE(sees_pulsing("motherboard_tool.png", kLowerFrame));
}

TEST_F(Motherboard, PartsGoBackOnlyInTheirTurnAndReturnWhenLetGoShort) {
  play_until("module 1 back");
  // The fan is dropped almost on its own place, (739, 422), but a module is due, so it has to
  // return. The module is due and is dropped short; it returns too and invites again.
  drag({926, 119}, {738, 418});
  drag({292, 123}, {600, 300});
  wait(0.9s);
  EXPECT_TRUE(sight_near("fan_object.png", {926, 119}));
  EXPECT_TRUE(sees_pulsing("ram_object.png", {292, 123}));

  play_until("refit 1");
  EXPECT_TRUE(sight_near("ram_object.png", {364, 505}) && sight_near("fan_object.png", {739, 422}));
  EXPECT_FALSE(sees("mother_bord_old.png"));

  play_until("seat to tighten 1");
  const auto& quads = director().draw().quads;
  const auto is_fan = [](const Quad& quad) { return quad.texture->name == "fan_object.png"; };
  const auto is_screw = [](const Quad& quad) { return quad.texture->name == "screw_Remove.png"; };
  // Quads are listed in drawing order, so counting from the fan onwards counts only the screws
  // painted over it. Fewer than four would mean that the fan hides some.
  EXPECT_EQ(std::count_if(std::ranges::find_if(quads, is_fan), quads.end(), is_screw), 4) << "screws over the fan";
}

}  // namespace
}  // namespace support
