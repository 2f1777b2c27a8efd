/*
 * Takes the joints one by one through a chain of touches and timers. The wire is armed first;
 * parking it arms the iron, and setting the iron down starts the slide, the change of picture and
 * the flight home. zoom_step_ selects the joint for these steps and rises only in
 * return_zoom_tools, which then arms the wire again or closes the view.
 */
#include "levels/kit/soldering.h"

namespace tavrello {
namespace {

constexpr float kSmall = 0.7f;
constexpr Pulse kWaitingPulse{0.8f, kSmall};
constexpr Seconds kSlideTime = 0.5s;

constexpr ToolValues kWire{.copy = "ph7_zoom_move_tool_2.png",
                           .grip = {0, 50},
                           .carry_z = 200,
                           .icon_scale = kSmall,
                           .settle = kZoomToolSettle};

constexpr ToolValues iron_with(Pulse pulse) {
  return {.copy = "ph7_zoom_move_tool_1.png",
          .grip = {30, -100},
          .carry_z = 300,
          .icon_scale = kSmall,
          .pulse = pulse,
          .settle = kZoomToolSettle};
}

}  // namespace

// `values` is kept by reference, so the caller's object has to outlive this element.
Soldering::Soldering(ZoomView& view, const SolderingValues& values)
    : Element(view.level()),
      view_(view),
      values_(values),
      iron_(level(), view.add_zoom_tool("ph7_zoom_panel_Tool_1.png", kZoomToolPos[0], kSmall),
            iron_with(values.iron_pulse_after_release)),
      wire_(level(), view.add_zoom_tool("ph7_zoom_panel_Tool_2.png", kZoomToolPos[1], 1, {-10, -5}), kWire),
      zoom_tool_tip_(level(), {85, -200}),
      joint_hint_(add_ring(view.layer(), {.pulse = values.ring}, 105)) {
  for (const Joint& each : values.joints) results_.push_back(load_picture(each.result));
  view.when_open([this] { start(); });
}

std::optional<Pulse> Soldering::pulse_if_wanted(Pulse pulse) const {
  return values_.icons_pulse ? std::optional(pulse) : std::nullopt;
}

void Soldering::start() {
  wire_.activate(pulse_if_wanted(kToolPulse));
  level().hint_hand().aim({.from = {101, 473}, .to = {538, 407}});
}

void Soldering::touch_began(Vec2 touch_point) {
  // The second pick is tried only if the first fails, so at most one tool is held.
  if (!iron_.pick(touch_point) && !wire_.pick(touch_point)) return;
  show_at(joint_hint_, joint().ring);
}

void Soldering::touch_moved(Vec2 touch_point) {
  if (iron_.drag(touch_point) && zoom_tool_tip_.box_at(touch_point).meets(values_.iron_target)) set_iron_down();
  // The wire is tested at its copy, not at the finger: a touch at (500, 350) puts the copy, and so
  // the square, at (500, 400).
  if (wire_.drag(touch_point) && square_at(wire_.copy().position(), 50).meets(values_.wire_target)) park_wire();
}

void Soldering::touch_ended() {
  if (iron_.release() || wire_.release()) joint_hint_.hide();
}

void Soldering::put_down(Tool& tool, Vec2 at) {
  tool.let_go();
  tool.copy().set_position(at);
  joint_hint_.hide();
  level().lock_for(2s);
}

void Soldering::park_wire() {
  put_down(wire_, joint().wire.from);
  iron_.activate(pulse_if_wanted(kWaitingPulse));
  level().hint_hand().aim({.from = {119, 658}, .to = {547, 404}, .delay = 1s});
}

void Soldering::set_iron_down() {
  put_down(iron_, joint().iron.from);
  iron_.copy().run(sequence(delay(joint().wait), move_to(kSlideTime, joint().iron.to)));
  wire_.copy().run(sequence(delay(joint().wait), move_to(kSlideTime, joint().wire.to)));
  // The picture has to change before zoom_step_ rises. With a wait of 1 s it changes at 1 s, as
  // the slide starts, and the tools leave at 1.5 s, when it ends.
  level().after(joint().wait, [this] { advance_joint_picture(); });
  level().after(joint().wait + kSlideTime, [this] { return_zoom_tools(); });
  // zoom_step_ still stands at the joint in hand, hence the + 1: of three joints, only the first
  // two send the hand back for the wire.
  if (zoom_step_ + 1 < values_.joints.size())
    level().hint_hand().aim({.from = {89, 450}, .to = {543, 383}, .delay = 1s});
}

void Soldering::advance_joint_picture() {
  const Picture& picture = results_.at(zoom_step_);
  if (values_.result == Result::board) return view_.zoom_board().set_picture(picture);
  view_.layer().add(std::make_unique<Sprite>(picture), {.at = joint().ring, .z = 20});
}

void Soldering::return_zoom_tools() {
  iron_.lock_during_flight();
  iron_.fly_to({98, 646});
  iron_.return_icon_dimmed(1);
  wire_.fly_to({96, 484});
  if (++zoom_step_ == values_.joints.size()) {
    wire_.return_icon_dimmed(1);
    return view_.close_zoom_view(1.5s);
  }
  wire_.icon().run(sequence(delay(kFlightTime), set_scale(1)));
  // Arming it early does not make it pickable early: can_be_picked refuses while the copy has
  // actions running.
  level().after(values_.wire_pulses_early ? 0s : kFlightTime,
                [this] { wire_.activate(pulse_if_wanted(kWaitingPulse)); });
}

}  // namespace tavrello
