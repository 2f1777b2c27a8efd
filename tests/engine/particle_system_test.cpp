/*
 * Writes small particle files into a folder, loads them as systems on a stage and counts the quads
 * they draw. The default file is a short burst whose numbers let a particle's height be worked out
 * from its age; other tests swap in another duration or count. A system has to be restarted before
 * it emits.
 */
#include "engine/particle_system.h"

#include <gmock/gmock.h>

#include "engine/layer.h"
#include "support/fakes.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ten particles that fly upward at 100 points a second, for one second.
std::string plist(const std::string& duration = "<real>0.1</real>",
                  const std::string& count = "<integer>10</integer>") {
  return R"(<?xml version="1.0"?><plist version="1.0"><dict><key>duration</key>)" + duration +
         "<key>maxParticles</key>" + count + R"(
         <key>particleLifespan</key><real>1</real> <key>angle</key><integer>90</integer>
         <key>speed</key><real>100</real> <key>startParticleSize</key><real>8</real>
         <key>textureFileName</key><string>4x4</string></dict></plist>)";
}

struct ParticleTest : testing::Test, Stage {};

TEST_F(ParticleTest, ABurstShowsNothingUntilRestartedThenEmitsAtItsNewPlaceAndEnds) {
  folder.write("burst.plist", plist());
  ParticleSystem& burst = add_particles(*root, "burst.plist", {});
  director.advance(0.5s);
  EXPECT_THAT(drawn(), IsEmpty());

  burst.restart();
  director.advance(0.3s);
  burst.set_position({500, 200});
  burst.restart();
  director.advance(0.5s);
  // Particles of the first start would be only 0.8 seconds old and still alive, so a count near 10
  // shows that restart() dropped them.
  EXPECT_NEAR(drawn().size(), 10, 1);
  for (const Quad& quad : director.draw().quads) {
    // Emitted within 0.1 second, they are now 0.4 to 0.5 seconds old and have risen 40 to 50
    // points from 200, to between 240 and 250.
    EXPECT_TRUE((Rect{499, 240, 2, 11}).contains(bounds_of(quad.corners).centre()));
  }
  // 1.2 seconds after the restart, more than 0.1 of emission plus 1 of life.
  director.advance(0.7s);
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(ParticleTest, AnEndlessStreamIsUnseenWhileItsParentIsAtScaleZero) {
  // A duration of -1 means that the emission has no end.
  folder.write("stream.plist", plist("<integer>-1</integer>"));
  Layer& parent = add_layer(*root, {.scale = 0});
  add_particles(parent, "stream.plist", {}).restart();
  director.advance(20s);
  EXPECT_THAT(drawn(), IsEmpty());
  parent.set_scale(1);
  // No time passes after the parent is shown, so the stream must have kept running while it was
  // unseen.
  EXPECT_NEAR(drawn().size(), 10, 1);
}

TEST_F(ParticleTest, ADamagedFileIsNamedOnceAndEmitsNothing) {
  // The second entry needs its length spelled out, because it starts with a null character that
  // would otherwise end it. The later ones are well formed but hold a duration or a count that is
  // not a usable number or is out of range.
  const std::vector<std::string> damaged{
      "",
      std::string("\0\xff\x13 bplist", 10),
      plist().substr(0, 150),
      "<plist><array><real>1</real></array></plist>",
      "<plist><dict></dict></plist>",
      "<plist><dict><key>speed</key></dict></plist>",
      plist("<string>long</string>"),
      plist("<real>nan</real>"),
      plist("<real>0</real>"),
      plist("<real>1</real>", "<integer>-5</integer>"),
      plist("<real>1</real>", "<integer>900000</integer>"),
      plist("<real>1</real>", "<real>1e300</real>"),
  };
  for (std::size_t i = 0; i <= damaged.size(); ++i) {
    const std::string name = std::to_string(i) + ".plist";
    if (i < damaged.size()) folder.write(name, damaged[i]);  // the last one is missing
    log.warnings.clear();
    // The second system asks for the same bad file, yet the log has to hold a single warning.
    for (int twice = 0; twice < 2; ++twice) add_particles(*root, name, {}).restart();
    director.advance(0.5s);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(name)));
    EXPECT_THAT(drawn(), IsEmpty()) << name;
  }
}

}  // namespace
}  // namespace support
