/*
 * Feeds scripted touches and keys to a director and compares what the layers heard, letter by
 * letter, with the expected string. All the listeners of a test append to the one string `heard`,
 * so it also records the order between layers, and a new scene's first action adds "running " to
 * it. The transition tests look at the drawn quads instead, part of the way through and, for the
 * fade, at its end.
 */
#include "engine/director.h"

#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "support/fakes.h"

namespace support {
namespace {

using testing::ElementsAre;
using enum TouchEvent::Phase;

// Writes what it hears as its name followed by v (down), - (move), ^ (up) or k (key).
class Listener final : public Layer {
 public:
  Listener(std::string name, std::string& heard) : name_(std::move(name)), heard_(heard) {}

  void onTouchesBegan(const Touch& touch) override {
    heard_ += name_ + 'v';
    last = touch.touch_point;
    // Runs after the name is written, so whatever the callback plays comes later in the string.
    if (on_began) on_began();
  }
  void onTouchesMoved(const Touch& /*touch*/) override { heard_ += name_ + '-'; }
  void onTouchesEnded(const Touch& /*touch*/) override { heard_ += name_ + '^'; }
  void onKeyReleased(Key /*key*/) override { heard_ += name_ + 'k'; }

  Vec2 last;
  Callback on_began;

 private:
  std::string name_;
  std::string& heard_;
};

struct DirectorTest : testing::Test, Stage {
  Listener& listen(Node& parent, const std::string& name, const Placement& placement = {}) {
    return parent.add(std::make_unique<Listener>(name, heard), placement);
  }

  // As a listener writes them, and: 0 and 1 switch input off and on; V, = and A are a second finger's down, move and
  // up.
  void play(const std::string& script) {
    for (const char c : script) {
      if (c == '0' || c == '1') director.dispatcher().set_enabled(c == '1');
      if (c == 'k') director.handle(Key::back);
      // The place in the string encodes finger and phase: '=' is at 4, so 4 % 3 = 1 is a move, and
      // 4 >= 3 makes it the second finger.
      const std::size_t touch = std::string_view("v-^V=A").find(c);
      if (touch != std::string_view::npos)
        director.handle({TouchEvent::Phase(touch % 3), touch < 3 ? 1 : 2, {0.25f, 0.1f}});
    }
  }

  SceneFactory scene_with(const std::string& picture) {
    // The scene is built when the director calls this, not when the test asks for the change, so
    // the picture is captured by copy.
    return [this, picture] {
      Scene scene = std::make_unique<Node>();
      add_sprite(listen(*scene, "new"), picture, {}).run(call([this] { heard += "running "; }));
      return scene;
    };
  }

  std::string heard;
};

TEST_F(DirectorTest, DeliversOneFingerThroughOneSwitch) {
  listen(*root, "");
  const std::vector<std::array<std::string, 3>> cases{
      {"v--^k", "v--^k", "every event, and none invented"},
      {"-^", "", "a move without a touch"},
      {"0k001k", "k", "a switch, not a counter, that covers keys"},
      {"v0-1-^", "v-^", "begun before a lock"},
      {"0v1-^", "", "begun inside a lock"},
      {"v0^1v^", "vv^", "a dropped end"},
      {"v0^v1-^", "v", "a dropped end, then a touch begun inside the lock"},
      {"vV=A-^", "v-^", "a second finger"},
      {"vV^=A", "v^", "a second finger that outlasts the first"},
  };
  // The cases share one listener and one dispatcher, so a script has to end with input on and no
  // finger down, or it would spoil the next.
  for (const auto& [script, wanted, why] : cases) {
    heard.clear();
    play(script);
    EXPECT_EQ(heard, wanted) << why;
  }
}

TEST_F(DirectorTest, EveryLayerHearsATouchTopmostFirstSeenOrNot) {
  Listener& low = listen(*root, "low", {.scale = {0.5f, 1.0f}});
  listen(low, "flat", {.scale = 0});
  // Input goes off while this touch is still being handed round, and the layers below hear it all
  // the same.
  listen(*root, "top", {.z = 1, .visible = false}).on_began = [this] { play("0"); };
  play("v");
  EXPECT_EQ(heard, "topvflatvlowv");
  // The touch lands at (250, 900) on the stage of 1000 by 1000. Undoing a scale of 0.5 about the
  // centre gives 500 + (250 - 500) / 0.5 = 0 across.
  EXPECT_EQ(low.last, (Vec2{0, 900}));
}

TEST_F(DirectorTest, ASceneChangeHoldsInputAndFurtherChangesBackUntilItEnds) {
  Listener& old = listen(*root, "old");
  old.on_began = [this] { director.replace_scene(scene_with("1x1 new"), fade(1s)); };
  // This timer of the old scene falls due during the fade and must not switch the input back on
  // early.
  old.schedule_once("Enable_touch", 0.2s, [this] { play("1"); });
  play("v^");
  EXPECT_EQ(heard, "oldv") << "the new scene's actions wait for its first tick";

  director.advance(0.5s);
  // The factory throws if it is called, which proves that a change asked for during another is
  // dropped before anything is built.
  director.replace_scene([]() -> Scene { throw std::logic_error("a second scene was built"); });
  play("v^k0");
  EXPECT_EQ(heard, "oldvrunning ");

  director.advance(0.5s);
  // The fade has ended and input is on again, although the script played during it finished with a
  // switch-off.
  play("v");
  EXPECT_EQ(heard, "oldvrunning newv");
}

TEST_F(DirectorTest, AFadeGoesThroughBlack) {
  add_sprite(*root, "1x1 old", {});
  director.replace_scene(scene_with("1x1 new"), fade(2s));
  director.advance(0.5s);
  // The nameless quad is the black cover. It is half opaque at a quarter and at three quarters of
  // the fade, with the scenes swapped in between.
  EXPECT_THAT(drawn(), ElementsAre("1x1 old", ""));
  EXPECT_NEAR(director.draw().quads.back().opacity, 127, 1);
  director.advance(1s);
  EXPECT_THAT(drawn(), ElementsAre("1x1 new", ""));
  director.advance(0.5s);
  EXPECT_THAT(drawn(), ElementsAre("1x1 new"));
}

TEST_F(DirectorTest, TilesVanishFromTheirOwnCorner) {
  const auto is_covered = [this](Vec2 point) {
    return std::ranges::any_of(director.draw().quads, [&](const Quad& quad) {
      return quad.texture == &graphics.flattened && bounds_of(quad.corners).contains(point);
    });
  };
  for (const auto kind : {Transition::Kind::tiles_to_top_right, Transition::Kind::tiles_to_bottom_left}) {
    director.replace_scene(scene_with("1x1"), {kind, 1s});
    director.advance(0.5s);
    // Halfway, the old scene's flattened picture still covers the corner that the tiles retreat
    // to, while the opposite corner already shows the new scene.
    EXPECT_EQ(is_covered({970, 960}), kind == Transition::Kind::tiles_to_top_right);
    EXPECT_EQ(is_covered({30, 40}), kind == Transition::Kind::tiles_to_bottom_left);
    // Finishes the transition, since the next replace_scene would otherwise be ignored.
    director.advance(0.5s);
  }
}

}  // namespace
}  // namespace support
