/*
 * Drives the actions and timers of one sprite by advancing a director by hand, so time passes
 * without waiting and a frame can have any length. Callbacks write words into `notes`, whose order
 * shows what ran; the other tests read the node's properties after an advance. The sprite is
 * invisible, which does not keep its actions from running.
 */
#include "engine/action.h"

#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "support/fakes.h"

namespace support {
namespace {

using testing::ElementsAre;

struct ActionTest : testing::Test, Stage {
  Action note(const std::string& word) {
    return call([this, word] { notes.push_back(word); });
  }

  Sprite& node = add_sprite(*root, "10x10", {.visible = false});
  std::vector<std::string> notes;
};

TEST_F(ActionTest, EndsExactlyOnItsGoalAndCarriesLeftoverTimeAtAnyFrameRate) {
  for (const int rate : {7, 15, 60, 240}) {
    node.set_position({0.1f, 0.7f});
    node.set_scale(0.3f);
    node.set_opacity(7);
    // The steps take 0.33 + max(0.17, 0.5) + 0.17 = 1 second. Time left over when a step ends
    // inside a frame has to pass to the next step, or the sequence would end late.
    node.run(sequence(scale_to(0.33s, 1), together(fade_to(0.17s, 255), move_to(0.5s, {333.3f, 7})), delay(0.17s)));
    for (int frame = 1; frame < rate; ++frame) director.advance(1.0s / rate);
    EXPECT_EQ(node.running_actions(), 1) << rate;
    director.advance(1.0s / rate);
    EXPECT_EQ(node.running_actions(), 0) << rate;
    EXPECT_EQ(node.scale(), Scale(1));
    EXPECT_EQ(node.opacity(), 255);
    EXPECT_EQ(node.position(), (Vec2{333.3f, 7}));
  }
}

TEST_F(ActionTest, CallbacksRunOnceAndInOrderAcrossNodesHoweverLongTheFrame) {
  root->run(sequence(delay(0.5s), note("third")));
  // By time: "first" at 0, "second" at 0.2, "third" on the other node at 0.5, "last" at 1.2, all
  // within one frame of 30 seconds.
  node.run(sequence(note("first"), delay(0.2s), set_scale(2), note("second"), delay(1s), note("last")));
  director.advance(30s);
  EXPECT_THAT(notes, ElementsAre("first", "second", "third", "last"));
}

TEST_F(ActionTest, TheLaterActionWinsASharedPropertyAndAnEndlessOneCountsOnce) {
  node.run(forever(scale_to(0.3s, 5), scale_to(0.3s, 6)));
  node.run(forever(scale_to(0.5s, 2), scale_to(0.5s, 1)));
  // At 10.5 seconds the first loop has finished its 35th step, at scale 5, and the second its
  // 21st, at scale 2, so the value tells which one won.
  director.advance(10.5s);
  EXPECT_NEAR(node.scale().x, 2, 0.01);
  EXPECT_EQ(node.running_actions(), 2);
}

TEST_F(ActionTest, MovesAndJumpsStackWithEachOtherAndWithAPositionSetFromOutside) {
  node.run(move_by(1s, {100, 0}));
  node.run(jump(1s, 40));
  director.advance(0.5s);
  EXPECT_NEAR(node.position().x, 50, 0.01);
  EXPECT_NEAR(node.position().y, 40, 0.01);
  // Both actions add to whatever position they find: the second half still brings 50 across and 40
  // down, so (500, 540) becomes (550, 500).
  node.set_position({500, 540});
  director.advance(0.5s);
  EXPECT_NEAR(node.position().x, 550, 0.01);
  EXPECT_NEAR(node.position().y, 500, 0.01);
}

TEST_F(ActionTest, RotatingTo720IsOneFullTurnOnEveryRepeat) {
  for (const float sign : {1.0f, -1.0f}) {
    node.stop_actions();
    node.set_rotation(0);
    node.run(forever(rotate_to(1s, sign * 720)));
    director.advance(0.25s);
    EXPECT_NEAR(node.rotation(), sign * 90, 0.1);
    // 2.75 turns have passed by now, which leaves three quarters of a turn, 270 degrees.
    director.advance(2.5s);
    EXPECT_NEAR(node.rotation(), sign * 270, 0.1);
  }
}

TEST_F(ActionTest, EasingInAtHalfRateCoversHalfTheWayInAQuarterOfTheTime) {
  node.run(move_to(4s, {100, 0}, ease_in(0.5f)));
  // A quarter of the time raised to the power 0.5 is 0.5, hence half of the 100 points.
  director.advance(1s);
  EXPECT_NEAR(node.position().x, 50, 0.01);
}

TEST_F(ActionTest, ACallbackMayStopAndStartActionsOnItsOwnNode) {
  const auto start_over = [this] {
    node.stop_actions();
    node.run(note("new"));
  };
  // The callback stops the very loop that is calling it, so neither the rest of that loop nor the
  // action beside it may still run.
  node.run(forever(call(start_over), note("rest of the old")));
  node.run(note("beside the old"));
  director.advance(1s);
  EXPECT_THAT(notes, ElementsAre("new"));
}

TEST_F(ActionTest, ARemovedNodeFallsSilentWithItsChildrenAndTimers) {
  add_sprite(node, "1x1", {}).run(note("child"));
  node.schedule_once("timer", 0s, [this] { notes.emplace_back("timer"); });
  // The removal comes in the middle of a tick in which the child's action and the timer of 0
  // seconds are due as well.
  node.run(sequence(call([this] { node.remove_from_parent(); }), note("rest")));
  director.advance(1s);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(ActionTest, APendingTimerKeepsItsOldDeadlineCanBeCancelledAndIsNoAction) {
  const auto ring = [this] { notes.emplace_back("ring"); };
  node.schedule_once("alarm", 1s, ring);
  // The name is already pending, so this call changes nothing: the alarm rings at 1 second and not
  // again at 5.
  node.schedule_once("alarm", 5s, ring);
  node.schedule_once("other", 2s, ring);
  node.stop_actions();
  EXPECT_EQ(node.running_actions(), 0);
  director.advance(1s);
  EXPECT_THAT(notes, ElementsAre("ring"));
  node.unschedule("other");
  director.advance(10s);
  EXPECT_THAT(notes, ElementsAre("ring"));
}

}  // namespace
}  // namespace support
