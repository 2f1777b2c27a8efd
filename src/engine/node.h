#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/graphics.h"
#include "engine/seconds.h"

namespace engine {

// How a node starts out.
struct Placement {
  Vec2 at{};
  int z = 0;
  Scale scale{};
  int opacity = kOpaque;
  bool visible = true;
};

// A member of the scene tree. It owns its children, its actions and its timers, which all end with it.
// Children count from its lower-left corner. They are drawn by z, a negative one behind it, then in order of adding.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  template <typename T>
  T& add(std::unique_ptr<T> child, int z = 0) {
    T& added = *child;
    adopt(std::move(child), z);
    return added;
  }
  template <typename T>
  T& add(std::unique_ptr<T> child, const Placement& placement) {
    child->place(placement);
    return add(std::move(child), placement.z);
  }
  // Safe from any callback: the node falls silent at once and is destroyed before the next tick.
  void remove_from_parent();
  Node* parent() const { return parent_; }

  Vec2 position() const { return position_; }
  Scale scale() const { return scale_; }
  float rotation() const { return rotation_; }
  int opacity() const { return opacity_; }
  bool is_visible() const { return is_visible_; }
  void set_position(Vec2 position) { position_ = position; }
  void set_scale(Scale scale) { scale_ = scale; }
  void set_rotation(float degrees) { rotation_ = degrees; }
  void set_opacity(int opacity) { opacity_ = opacity; }
  void set_visible(bool visible) { is_visible_ = visible; }
  void show() { is_visible_ = true; }
  void hide() { is_visible_ = false; }
  void set_z(int z);

  // In the parent's space, at the node's own scale and rotation, whether or not it can be seen.
  Rect box() const { return bounds_of(to_parent()(size())); }
  Vec2 to_node_space(Vec2 world) const { return to_world().undo(world); }

  // Actions step in the order of their starts, from the next tick on, also while the node is hidden.
  void run(Action action);
  void stop_actions();
  int running_actions() const;

  // A one-shot timer. Asking again under a name that is pending keeps the old deadline.
  void schedule_once(std::string_view name, Seconds wait, Callback callback);
  void unschedule(std::string_view name);

  // These three are for the root of a tree.
  void tick(Seconds time);
  void draw(DrawList& list);
  std::vector<Node*> back_to_front();

 protected:
  bool is_removed() const { return is_removed_ || (parent_ != nullptr && parent_->is_removed()); }

 private:
  struct Running {
    Action action;
    Run run;
    bool is_due = false;
  };
  struct Timer {
    std::string name;
    Seconds left;
    Callback callback;
    bool is_due = false;
  };

  virtual Size size() const { return {}; }
  // Where the centre lies in the parent's space; the node scales and turns about it.
  virtual Vec2 centre() const { return position_; }
  virtual void update(Seconds /*time*/) {}
  virtual void paint(DrawList& /*list*/, const Affine& /*to_world*/) const {}

  void adopt(std::unique_ptr<Node> child, int z);
  void place(const Placement& placement);
  Affine to_parent() const { return Affine::placing(size().centre(), centre(), scale_, rotation_); }
  Affine to_world() const { return parent_ != nullptr ? parent_->to_world() * to_parent() : to_parent(); }

  void begin_tick(std::vector<Node*>& nodes);
  void step_actions(Seconds time);
  void step_timers(Seconds time);
  void sort_children();
  void draw_under(DrawList& list, const Affine& parent_to_world);
  void gather(std::vector<Node*>& nodes);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::list<Running> actions_;
  std::vector<Timer> timers_;
  Vec2 position_;
  Scale scale_;
  float rotation_ = 0;
  int opacity_ = kOpaque;
  int z_ = 0;
  int arrival_ = 0;
  int arrivals_ = 0;
  bool is_visible_ = true;
  bool is_removed_ = false;
  bool is_sorted_ = true;
};

// The root of what one screen shows.
using Scene = std::unique_ptr<Node>;

}  // namespace engine
