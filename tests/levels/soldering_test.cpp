#include <gmock/gmock.h>

#include "support/walkthrough.h"

namespace support {
namespace {

using testing::IsEmpty;

constexpr const char* kDraggedWire = "ph7_zoom_move_tool_2.png";

struct SolderLevel {
  int level;
  std::vector<std::string> results;
};

class Soldering : public testing::TestWithParam<SolderLevel> {
 protected:
  Soldering() { game.play_until("wire 1"); }

  LevelGame game{GetParam().level};
};

TEST_P(Soldering, EachJointShowsItsResultOnlyAfterWireAndIron) {
  EXPECT_EQ(game.sees_pulsing("ph7_zoom_panel_Tool_2.png", kWire), GetParam().level != 9);
  for (const std::string& result : GetParam().results) {
    game.play_next();
    EXPECT_FALSE(game.sees(result));
    game.start_next();
    game.wait(1.2s);
    EXPECT_TRUE(game.sees(result)) << result;
    game.lift();
    game.wait(3.8s);
    EXPECT_FALSE(game.sees(kDraggedWire));
  }
}

TEST_P(Soldering, NeitherTheIronFirstNorTheParkedWireCanBePicked) {
  game.audio.played.clear();
  game.drag(kUpperFrame, iron_on({535, 440}));
  EXPECT_THAT(game.audio.played, IsEmpty());

  game.play_next();
  game.audio.played.clear();
  game.drag(kWire, wire_on({535, 440}));
  EXPECT_THAT(game.audio.played, IsEmpty());
  EXPECT_TRUE(game.finish());
}

INSTANTIATE_TEST_SUITE_P(Level, Soldering,
                         testing::Values(SolderLevel{7, {"ph7_part_1.png", "ph7_part_2.png"}},
                                         SolderLevel{8, {"ph8_Step_01.png", "ph8_Step_02.png", "ph8_Step_03.png"}},
                                         SolderLevel{9, {"ph9_Step_01.png", "ph9_Step_02.png", "ph9_Step_03.png"}}),
                         [](const auto& each) { return std::to_string(each.param.level); });

TEST(Wire, PickedJustAsItArrivesHomeItIsSeen) {
  LevelGame game(7);
  game.play_until("iron 1");
  game.start_next();
  game.audio.played.clear();
  for (int frame = 0; frame < 200 && game.heard(kTapSound) == 0; ++frame) {
    game.wait(1.0s / 60);
    game.press(kWire);
  }
  game.slide_to({200, 300});
  EXPECT_TRUE(game.sight_near(kDraggedWire, {200, 350}));
}

TEST(Wire, HeldOnLevelNinesRingItParks) {
  LevelGame game(9);
  game.play_until("wire 1");
  game.press(kWire);
  game.jump_to({492, 485});
  EXPECT_TRUE(game.sight_near(kDraggedWire, {513, 518}));
}

}  // namespace
}  // namespace support
