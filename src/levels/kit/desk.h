#pragma once

#include <map>
#include <optional>
#include <vector>

#include "levels/kit/tool.h"
#include "levels/kit/tool_panel.h"

namespace tavrello {

enum class DeskPart {
  back_cable,
  monitor_front,
  monitor_back,
  tower_front,
  tower_back,
  desk_keyboard,
  keyboard_plug_back,
  mouse_front,
  mouse_plug_back,
  power_cable_back,
  old_part_front,
  old_part_back,  // the one that is tapped away
  new_part_front,
  new_part_back,
};

inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;

struct DeskPicture {
  DeskPart part{};
  const char* picture = nullptr;
  Vec2 at{};
  bool visible = kShown;
  int z = 20;
  float scale = 1;
};

inline constexpr DeskPicture kBackCable{DeskPart::back_cable, "back_cable.png", {524, 385}};
inline constexpr DeskPicture kMonitorFront{DeskPart::monitor_front, "moniter_Front.png", {427, 418}};
inline constexpr DeskPicture kTowerFront{DeskPart::tower_front, "ph_11_cpu_front.png", {647, 421}};
inline constexpr DeskPicture kTowerBack{DeskPart::tower_back, "ph11_cpu_back.png", {657, 414}, kHidden};

// What a change of view does to one picture.
struct Change {
  DeskPart part{};
  bool visible = kShown;
  std::optional<int> z = {};
  std::optional<Vec2> at = {};
  float rotation = 0;
};

// The power cable swings round with a tower that turns alone.
inline constexpr Change kCableRoundTheBack{DeskPart::back_cable, kShown, 21, Vec2{533, 393}, 30};
inline constexpr Change kCableBehindTheDesk{DeskPart::back_cable, kShown, 19, kBackCable.at};
inline constexpr Rect kTowerTap{629, 417, 50, 50};

struct Turn {
  Vec2 ring{};
  Rect target{};
  Vec2 burst{};
  std::vector<Change> changes{};
};

// The new part plugs in when a square, hung from its centre or the middle of its right edge, meets the target.
struct Port {
  Rect target{};
  float square = 50;
  bool from_right_edge = false;
};

// For a new part that stays on the desk as it was dragged: where it lies plugged in, and where behind the desk.
struct LooseCable {
  Vec2 plugged_at{};
  Vec2 tucked_at{};
};

struct NewPart {
  const char* icon = nullptr;
  ToolValues tool{};
  Vec2 ring{};
  Aim hand{};
  std::vector<Port> ports{};
  std::vector<Change> changes{};
  std::optional<LooseCable> cable = {};
};

struct DeskValues {
  std::vector<DeskPicture> pictures{};  // back to front
  Turn to_back{};
  Rect plug{};  // its corner is the ring's place
  NewPart new_part{};
  Turn to_front{};
  const char* last_screen = nullptr;  // follows the lit screen
  Ending ending{};
};

inline constexpr Vec2 kDeskScreenBurst{434, 419};

// The computer of levels 10 to 12: turn it round, tap the old part away, drag the new one in, turn it back, power.
// One ring moves from step to step.
class Desk final : public Element {
 public:
  Desk(Level& level, const DeskValues& values);

  void touch_began(Vec2 touch_point) override;
  void touch_moved(Vec2 touch_point) override;
  void touch_ended() override;

 private:
  void apply(const std::vector<Change>& changes);
  void turn(const Turn& turn);
  void turn_to_back();
  void unplug();
  bool reaches(const Port& port) const;
  void plug_in();
  void arm_turn_back();
  void turn_to_front();
  void press_power();

  const DeskValues& values_;
  ToolPanel panel_;
  Tool new_part_;
  Layer& desk_layer_;
  std::map<DeskPart, Sprite*> pictures_;
  Sprite& step_hint_;
  Sprite& power_button_;
  Sprite& system_on_;
  Picture last_screen_;
  bool is_turned_ = false;
  bool is_unplug_armed_ = false;
  bool is_turn_back_armed_ = false;
  bool is_power_armed_ = false;
};

}  // namespace tavrello
