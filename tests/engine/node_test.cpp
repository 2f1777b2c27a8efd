/*
 * Places sprites and layers on a stage and checks the geometry, the drawing order and the life of
 * the pictures. Geometry is read either from box(), which stays in the parent's space, or from the
 * corners of the drawn quads, which are in stage space after every parent has been applied. The
 * order is read from the names of the drawn pictures, first drawn first.
 */
#include <gmock/gmock.h>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "support/fakes.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NodeTest : testing::Test, Stage {};

MATCHER_P(IsRect, wanted, "") {
  // Rotation and scaling leave rounding errors, so each number may be off by less than 0.01.
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
  *result_listener << arg.corner() << ' ' << arg.width << " x " << arg.height;
  return near(arg.x, wanted.x) && near(arg.y, wanted.y) && near(arg.width, wanted.width) &&
         near(arg.height, wanted.height);
}

TEST_F(NodeTest, ABoxLiesInTheParentsSpaceWhateverIsSeen) {
  Layer& parent = add_layer(*root, {.at = {70, 70}, .scale = 0});
  Sprite& sprite = add_sprite(parent, "40x20", {.at = {100, 100}, .scale = 2, .visible = false});
  // 40 by 20 at scale 2 is 80 by 40 around (100, 100), so the corner is (60, 80). The parent's
  // place and zero scale do not enter.
  EXPECT_THAT(sprite.box(), IsRect(Rect{60, 80, 80, 40}));
  sprite.set_rotation(90);
  EXPECT_THAT(sprite.box(), IsRect(Rect{80, 60, 40, 80}));
  sprite.set_picture(load_picture("10x10"));
  EXPECT_THAT(sprite.box(), IsRect(Rect{90, 90, 20, 20}));

  sprite.set_scale(0);
  // At scale 0 the box shrinks to the point (100, 100), the upper-left corner of this rectangle.
  EXPECT_TRUE(sprite.box().meets({100, 90, 10, 10})) << "a point on an edge";
  EXPECT_FALSE(sprite.box().meets({100.5f, 90, 10, 10}));
}

TEST_F(NodeTest, LayersScaleAboutTheirCentreAndChildrenCountFromTheCorner) {
  Layer& layer = add_layer(*root, {.at = {10, 0}, .scale = {0.5f, 1.0f}});
  Sprite& parent = add_sprite(layer, "200x200", {.at = {300, 300}});
  add_sprite(parent, "20x20", {.at = {0, 0}});
  // The child sits on its parent's lower-left corner, (200, 200) in the layer. Halving the width
  // about the centre 500 gives 350, and the layer's offset makes it 360.
  EXPECT_THAT(bounds_of(director.draw().quads.back().corners), IsRect(Rect{355, 190, 10, 20}));
  EXPECT_EQ(layer.to_node_space({360, 200}), (Vec2{200, 200}));
}

TEST_F(NodeTest, APositiveTurnIsClockwiseAndAFlipMirrorsOnlyThePicture) {
  Sprite& sprite = add_sprite(*root, "20x20", {});
  sprite.set_rotation(90);
  sprite.set_flipped(true);
  const Quad quad = director.draw().quads.front();
  EXPECT_NEAR(quad.corners[0].x, -10, 0.01);
  EXPECT_NEAR(quad.corners[0].y, 10, 0.01) << "the lower-left corner has come up";
  // The flip shows as a negative crop width; the corners are where the turn alone puts them.
  EXPECT_LT(quad.crop.width, 0);
}

TEST_F(NodeTest, DrawsByZThenByOrderOfAddingUnlessAGlobalZOutranksThem) {
  add_sprite(*root, "1x1 cover", {.z = -5}).set_global_z(1);
  Sprite& first = add_sprite(*root, "1x1 first", {.z = 9});
  add_sprite(first, "1x1 behind first", {.z = -1});
  add_sprite(*root, "1x1 second", {.z = 2});
  add_sprite(*root, "1x1 low", {.z = 1});
  add_sprite(add_layer(*root, {.scale = 0}), "1x1 unseen", {});
  // Drawing once settles an order with `first` at 9, so the change to 2 has to sort again. It then
  // ties with "second" and goes before it, having been added earlier.
  director.draw();
  first.set_z(2);
  EXPECT_THAT(drawn(), ElementsAre("1x1 low", "1x1 behind first", "1x1 first", "1x1 second", "1x1 cover"));
}

TEST_F(NodeTest, PicturesAreSharedOutliveTheCacheAndGoWithTheirLastUser) {
  Sprite& sprite = add_sprite(*root, "5x5", {});
  // A weak pointer watches the picture without counting as a user of it.
  const std::weak_ptr<const Texture> picture = load_picture("5x5");
  EXPECT_EQ(graphics.loads, 1);
  director.textures().clear();
  EXPECT_THAT(drawn(), ElementsAre("5x5"));
  sprite.remove_from_parent();
  // A tick of no length lets the removed sprite go, and the picture with it.
  director.advance(0s);
  EXPECT_TRUE(picture.expired());
}

TEST_F(NodeTest, AnUnreadablePictureIsNamedOnceAndShowsNothing) {
  add_sprite(*root, "lost.png", {});
  add_sprite(*root, "lost.png", {});
  EXPECT_THAT(drawn(), ElementsAre());
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("lost.png")));
}

}  // namespace
}  // namespace support
