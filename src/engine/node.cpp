/*
 * Keeps the scene tree and runs it in two passes: a tick advances actions, timers and updates, and
 * a draw turns the tree into quads. Removal and stopping only set marks, and the next tick's
 * begin_tick() destroys what is marked, so pointers gathered for a tick outlast its callbacks.
 * Drawing and back_to_front() walk children in the same order, sorted lazily when a z has changed.
 */
#include "engine/node.h"

#include <algorithm>
#include <tuple>

namespace engine {

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->arrival_ = arrivals_++;
  // Must follow the setting of parent_, since set_z() tells the parent through it that its order
  // is stale.
  child->set_z(z);
  children_.push_back(std::move(child));
}

void Node::place(const Placement& placement) {
  position_ = placement.at;
  scale_ = placement.scale;
  opacity_ = placement.opacity;
  is_visible_ = placement.visible;
}

void Node::remove_from_parent() {
  // The parent still owns the node until begin_tick() erases it, so code running inside the node
  // can return.
  is_removed_ = true;
  stop_actions();
}

void Node::set_z(int z) {
  z_ = z;
  if (parent_ != nullptr) parent_->is_sorted_ = false;
}

void Node::run(Action action) { actions_.push_back({std::move(action), Run{*this}}); }

// A stopped action may be the one whose callback is running, so it is only marked here and dropped later.
void Node::stop_actions() {
  for (Running& running : actions_) running.run.is_stopped = true;
}

int Node::running_actions() const {
  return static_cast<int>(
      std::count_if(actions_.begin(), actions_.end(), [](const Running& each) { return !each.run.is_stopped; }));
}

void Node::schedule_once(std::string_view name, Seconds wait, Callback callback) {
  // A timer leaves the list before its callback runs, so a callback can ask again under its own
  // name.
  if (std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) { return timer.name == name; })) return;
  timers_.push_back({std::string(name), wait, std::move(callback)});
}

void Node::unschedule(std::string_view name) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.name == name; });
}

// What is due is settled first, so that a callback may change the tree and what it starts waits for the next tick.
void Node::tick(Seconds time) {
  std::vector<Node*> nodes;
  begin_tick(nodes);
  for (Node* node : nodes) {
    // is_removed() looks at the ancestors too, so a branch that an earlier callback removed is
    // skipped whole.
    if (node->is_removed()) continue;
    node->step_actions(time);
    node->step_timers(time);
    node->update(time);
  }
}

void Node::begin_tick(std::vector<Node*>& nodes) {
  std::erase_if(children_, [](const auto& child) { return child->is_removed_; });
  actions_.remove_if([](const Running& running) { return running.run.is_stopped; });
  // Marks what exists now. Anything a callback adds later has is_due false and sits out this tick.
  for (Running& running : actions_) running.is_due = true;
  for (Timer& timer : timers_) timer.is_due = true;
  nodes.push_back(this);
  for (const auto& child : children_) child->begin_tick(nodes);
}

void Node::step_actions(Seconds time) {
  // A callback may run() another action meanwhile; a list keeps its elements in place when it
  // grows.
  for (Running& running : actions_) {
    if (!running.is_due || running.run.is_stopped) continue;
    if (running.action->advance(running.run, time)) running.run.is_stopped = true;
  }
}

void Node::step_timers(Seconds time) {
  for (Timer& timer : timers_) {
    if (timer.is_due) timer.left -= time;
  }
  const auto has_run_out = [](const Timer& timer) { return timer.is_due && has_reached(Seconds::zero(), timer.left); };
  // The search restarts after each callback, which may have added or dropped timers and so moved
  // the rest. Timers that run out in one tick fire in the order they were scheduled, not by
  // deadline.
  while (!is_removed_) {
    const auto timer = std::find_if(timers_.begin(), timers_.end(), has_run_out);
    if (timer == timers_.end()) return;
    // Moved out and erased before the call, so that the callback does not live in a vector it may
    // change.
    const Callback callback = std::move(timer->callback);
    timers_.erase(timer);
    callback();
  }
}

void Node::sort_children() {
  if (std::exchange(is_sorted_, true)) return;
  // Arrival numbers differ among siblings, so equal z keeps the order of adding even though
  // std::sort is not stable.
  std::sort(children_.begin(), children_.end(),
            [](const auto& a, const auto& b) { return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_); });
}

void Node::draw(DrawList& list) {
  // An index, not an iterator, because the list may reallocate as it grows. Quads that were in it
  // before this call keep their places.
  const auto first = std::ssize(list.quads);
  draw_under(list, Affine{});
  const auto lower = [](const Quad& a, const Quad& b) { return a.global_z < b.global_z; };
  if (!std::is_sorted(list.quads.begin() + first, list.quads.end(), lower)) {
    // global_z overrides the tree's order across all branches; a stable sort keeps that order
    // among equals.
    std::stable_sort(list.quads.begin() + first, list.quads.end(), lower);
  }
}

void Node::draw_under(DrawList& list, const Affine& parent_to_world) {
  // Leaves out the whole branch, whatever its children's own flags say.
  if (!is_visible_ || is_removed_) return;
  const Affine transform = parent_to_world * to_parent();
  if (transform.is_flat()) return;
  sort_children();
  auto child = children_.begin();
  // Children with z below 0 go before the node's own paint; the second loop takes up where this
  // one stops.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw_under(list, transform);
  paint(list, transform);
  for (; child != children_.end(); ++child) (*child)->draw_under(list, transform);
}

std::vector<Node*> Node::back_to_front() {
  std::vector<Node*> nodes;
  gather(nodes);
  return nodes;
}

// Unlike draw_under(), it skips neither hidden nor removed nodes; callers must sort those out.
void Node::gather(std::vector<Node*>& nodes) {
  sort_children();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->gather(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->gather(nodes);
}

}  // namespace engine
