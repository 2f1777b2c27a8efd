#pragma once

#include <optional>
#include <vector>

#include "levels/kit/zoom_view.h"

namespace tavrello {

// The same in all three soldering levels. On the shelf the iron and the wire are only decoys.
inline constexpr TowerValues kSolderingTower{
    .panel = {"ph1_panel_tool_1.png", "ph7_zoom_panel_Tool_1.png", "ph7_zoom_panel_Tool_2.png", "ph1_panel_tool_4.png"},
    .shows_first_hand = true,
    .screws = {.ring = {0.5f, 0.4f}},
};

// Where a tool is set down on a joint, and where it slides to.
struct Stroke {
  Vec2 from{};
  Vec2 to{};
};

struct Joint {
  Vec2 ring{};
  Stroke wire{};
  Stroke iron{};
  const char* result = nullptr;
  Seconds wait = 1s;  // before the slide
};

enum class Result {
  bead,   // laid over the joint, under its ring
  board,  // replaces the whole board's picture
};

struct SolderingValues {
  std::vector<Joint> joints{};
  Result result = Result::board;
  Rect wire_target{};  // one for all joints
  Rect iron_target{};
  Pulse ring{0.4f, 0.5f};
  Pulse iron_pulse_after_release{0.6f, 0.7f};
  bool icons_pulse = true;         // else only after an abandoned drag
  bool wire_pulses_early = false;  // while it is still flying home
};

// The repair of levels 7 to 9. For each joint the wire is parked on it, the iron is set down,
// both slide while the result shows, and both fly home. The last joint closes the view.
class Soldering final : public Element {
 public:
  Soldering(ZoomView& view, const SolderingValues& values);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  const Joint& joint() const { return values_.joints.at(zoom_step_); }
  std::optional<Pulse> pulse_if_wanted(Pulse pulse) const;
  void start();
  void put_down(Tool& tool, Vec2 at);
  void park_wire();
  void set_iron_down();
  void advance_joint_picture();
  void return_zoom_tools();

  ZoomView& view_;
  const SolderingValues& values_;
  Tool iron_;
  Tool wire_;
  Probe zoom_tool_tip_;
  Sprite& joint_hint_;
  std::vector<Picture> results_;
  std::size_t zoom_step_ = 0;  // how many joints are done, and so the index of the current one
};

}  // namespace tavrello
