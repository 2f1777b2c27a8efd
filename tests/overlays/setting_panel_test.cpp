/*
 * Tests the share and level list buttons over level 1. Sharing covers the screen, saves a picture
 * of the level, passes its path to the host and uncovers the screen again, also when saving fails.
 */
#include <gmock/gmock.h>

#include "platform/png_file.h"
#include "support/walkthrough.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCover = "Loading_screen_Landscape.png";

struct Overlay : testing::Test, LevelGame {
  Overlay() : LevelGame(1) {}

  bool is_back_to_normal() { return !sees(kCover) && sight_near("img_btnshare.png", kShareButton); }

  std::filesystem::path picture = folder.path() / "Tavrello_share.png";
};

TEST_F(Overlay, SharesTheLevelUnsqueezedAndWithoutTheButtons) {
  tap(kShareButton);
  // A second tap while the first is being served must not lead to a second call.
  tap(kShareButton);
  // The last quad is drawn on top, so the cover hides everything, and the host is called only
  // later.
  EXPECT_EQ(director().draw().quads.back().texture->name, kCover);
  EXPECT_THAT(host.calls, IsEmpty());
  wait(0.2s);
  EXPECT_THAT(host.calls,
              ElementsAre("com/vxq/tavrellobench/AppActivity.callShare(Ljava/lang/String;)V /Tavrello_share.png"));
  EXPECT_TRUE(is_back_to_normal());

  const platform::Bitmap saved = platform::decode_png(picture, false);
  ASSERT_TRUE(saved.surface);
  EXPECT_EQ(std::pair(saved.surface->w, saved.surface->h), std::pair(1024, 768));
  EXPECT_TRUE(saved.is_opaque && !saved.flat_colour);
  std::map<std::string, float> stretch;
  for (const Quad& quad : graphics.last_saved.quads) {
    // Drawn width divided by the picture's own width: 1 means that the saved level is not
    // squeezed.
    stretch[quad.texture->name] = bounds_of(quad.corners).width / quad.texture->size.width;
  }
  EXPECT_FLOAT_EQ(stretch["ph1_cpu_1.png"], 1);
  for (const char* left_out : {"img_btnshare.png", "common_levelBtn.png", kCover})
    EXPECT_FALSE(stretch.contains(left_out));
}

TEST_F(Overlay, APictureThatCannotBeSavedIsReportedAndNotShared) {
  // A directory that already has the picture's name makes writing the file fail.
  std::filesystem::create_directory(picture);
  tap(kShareButton);
  wait(0.3s);
  EXPECT_THAT(host.calls, IsEmpty());
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Tavrello_share.png")));
  EXPECT_TRUE(is_back_to_normal());
}

TEST_F(Overlay, IsSilentWhileTheMagnifiedViewIsOpenAndLeadsToTheSelectionAfterIt) {
  play_until("take out 1");
  tap(kShareButton);
  tap(kLevelListButton);
  EXPECT_EQ(heard(kButtonSound), 0);

  play_until("power");
  tap(kLevelListButton);
  wait(1.6s);
  EXPECT_TRUE(sees("ls_bg.png"));
  // Leaving before the power button is pressed must not count as finishing the level.
  EXPECT_FALSE(has_stored(1));
}

}  // namespace
}  // namespace support
