/*
 * Checks the soldering of levels 7 to 9, where each joint takes two moves: the wire is parked at
 * the joint, then the iron melts it and the result picture appears. Soldering repeats its tests
 * for each level with data from a SolderLevel row, starting at the first wire. Wrong order, short
 * drops and picks during the wire's flight home are tried, and finish() then shows that the level
 * can still be completed.
 */
#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::IsEmpty;

constexpr const char* kDraggedWire = "ph7_zoom_move_tool_2.png";
constexpr const char* kIronIcon = "ph7_zoom_panel_Tool_1.png";
constexpr const char* kWireIcon = "ph7_zoom_panel_Tool_2.png";

struct SolderLevel {
  int level;
  // The three vectors run in step, with one entry per joint. They must have equal lengths, since
  // results sets the number of joints and the others are read by the same index.
  std::vector<std::string> results;
  std::vector<Vec2> rings;
  std::vector<Vec2> parked;  // where the wire waits for the iron
};

class Soldering : public testing::TestWithParam<SolderLevel> {
 protected:
  // Members are built before the constructor's body runs, so the game declared below already
  // exists here.
  Soldering() { game.play_until("wire 1"); }

  LevelGame game{GetParam().level};
};

TEST_P(Soldering, EachJointShowsItsResultOnlyAfterWireAndIron) {
  EXPECT_EQ(game.sees_pulsing(kWireIcon, kWire), GetParam().level != 9);
  for (const std::string& result : GetParam().results) {
    game.play_next();
    EXPECT_FALSE(game.sees(result));
    // The iron is left held at the joint, so the result must show before the finger lifts. The 3.8
    // s after the lift let the wire vanish and the tools return, which the next joint's moves
    // need.
    game.start_next();
    game.wait(1.2s);
    EXPECT_TRUE(game.sees(result)) << result;
    game.lift();
    game.wait(3.8s);
    EXPECT_FALSE(game.sees(kDraggedWire));
  }
}

TEST_P(Soldering, TheIconsPulseAndGrowBackAsTheLevelSays) {
  const int level = GetParam().level;
  game.play_next();
  EXPECT_EQ(game.sees_pulsing(kIronIcon, kUpperFrame), level != 9);
  game.start_next();
  // At this point only level 7's icon has grown past a scale of 0.3. An icon that is not found
  // counts as scale 0 instead of failing the test.
  game.wait(1.8s);
  // Level 7's wire grows back while it is still flying home.
  EXPECT_EQ(game.sight_near(kWireIcon, kWire).value_or(Sight{.scale = 0}).scale > 0.3f, level == 7);
  game.lift();
  game.wait(1s);
  EXPECT_EQ(game.sees_pulsing(kWireIcon, kWire), level != 9);
}

TEST_P(Soldering, NeitherTheIronFirstNorTheParkedWireCanBePicked) {
  for (std::size_t joint = 0; joint < GetParam().results.size(); ++joint) {
    const Vec2 ring = GetParam().rings.at(joint);
    game.audio.played.clear();
    game.drag(kUpperFrame, iron_on(ring));
    EXPECT_THAT(game.audio.played, IsEmpty()) << "iron before the wire, joint " << joint + 1;

    game.play_next();
    game.audio.played.clear();
    // Its icon has shrunk to nothing there, and an edge counts.
    game.drag(kWire, wire_on(ring));
    EXPECT_THAT(game.audio.played, IsEmpty()) << "parked wire, joint " << joint + 1;
    game.play_next();
  }
  EXPECT_TRUE(game.finish());
}

TEST_P(Soldering, AToolDroppedShortComesBackAndLosesNothing) {
  // Far from every ring, so neither tool can reach a joint when it is let go here.
  const Vec2 kShort{300, 300};
  for (std::size_t joint = 0; joint < GetParam().results.size(); ++joint) {
    game.drag(kWire, kShort);
    game.wait(1s);
    EXPECT_TRUE(game.sees_pulsing(kWireIcon, kWire)) << "wire, joint " << joint + 1;
    game.play_next();

    game.drag(kUpperFrame, kShort);
    game.wait(1s);
    EXPECT_TRUE(game.sees_pulsing(kIronIcon, kUpperFrame)) << "iron, joint " << joint + 1;
    EXPECT_FALSE(game.sees(GetParam().results.at(joint)));
    // The wire waits where it was parked.
    EXPECT_TRUE(game.sight_near(kDraggedWire, GetParam().parked.at(joint)));
    game.start_next();
    game.wait(1.2s);
    EXPECT_TRUE(game.sees(GetParam().results.at(joint))) << joint + 1;
    game.lift();
    game.wait(3.8s);
  }
  EXPECT_TRUE(game.finish());
}

// Level 7 has a ring for each joint, while levels 8 and 9 keep one ring for all three. The parked
// wire still moves on from joint to joint, on level 8 from x = 563 to 580 and 597.
INSTANTIATE_TEST_SUITE_P(Level, Soldering,
                         testing::Values(SolderLevel{7,
                                                     {"ph7_part_1.png", "ph7_part_2.png"},
                                                     {{538, 410}, {531, 424}},
                                                     {{594, 423}, {583, 440}}},
                                         SolderLevel{8,
                                                     {"ph8_Step_01.png", "ph8_Step_02.png", "ph8_Step_03.png"},
                                                     std::vector<Vec2>(3, {535, 411}),
                                                     {{563, 445}, {580, 444}, {597, 446}}},
                                         SolderLevel{9,
                                                     {"ph9_Step_01.png", "ph9_Step_02.png", "ph9_Step_03.png"},
                                                     std::vector<Vec2>(3, {492, 485}),
                                                     {{513, 518}, {540, 521}, {565, 522}}}),
                         [](const auto& each) { return std::to_string(each.param.level); });

// Whether the wire can be touched in the very frame in which it lands depends on the frame rate.
class WireComingHome : public testing::TestWithParam<int> {};

TEST_P(WireComingHome, PickedJustAsItArrivesItIsSeen) {
  const int rate = GetParam();
  LevelGame game(7, {.frames_a_second = rate});
  game.play_until("iron 1");
  game.start_next();
  game.audio.played.clear();
  // Allows three seconds at any rate, 180 frames at 60 a second, and presses after each frame so
  // that the pick comes at the first one that accepts it.
  for (int frame = 0; frame < 3 * rate && game.heard(kTapSound) == 0; ++frame) {
    game.wait(1.0s / rate);
    game.press(kWire);
  }
  ASSERT_EQ(game.heard(kTapSound), 1);
  game.slide_to({200, 300});
  // The wire hangs 50 points above the finger; a wire that was picked but stayed hidden would not
  // be found here.
  EXPECT_TRUE(game.sight_near(kDraggedWire, {200, 350}));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, WireComingHome, testing::Values(60, 45, 120, 240));

TEST(Wire, HeldOnLevelNinesRingItParks) {
  LevelGame game(9);
  game.play_until("wire 1");
  game.press(kWire);
  // The finger itself goes to the ring, without the offset of wire_on(), and is not lifted. The
  // wire must jump to the first joint's parking place all the same.
  game.jump_to({492, 485});
  EXPECT_TRUE(game.sight_near(kDraggedWire, {513, 518}));
}

}  // namespace
}  // namespace support
