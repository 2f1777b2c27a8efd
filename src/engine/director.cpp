/*
 * Drives the running scene and, during a transition, the incoming one beside it. Both receive
 * time, but input goes to the running scene alone until the incoming one takes its place. The
 * constructor publishes the object for director(), so scenes may be built and run only during its
 * lifetime.
 */
#include "engine/director.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {
namespace {

// A long frame is cut into short ticks, so that callbacks on different nodes keep their order at any frame rate.
constexpr Seconds kLongestTick{0.02};

Director* current = nullptr;

}  // namespace

Director& director() {
  assert(current != nullptr);
  return *current;
}

Director::Director(Graphics& graphics, Audio& audio, Host& host, Size frame)
    : graphics_(graphics),
      audio_(audio),
      host_(host),
      textures_(graphics),
      particles_(host.asset_folder()),
      store_(host.writable_folder() / "progress.ini"),
      random_(host.random_seed()),
      window_size_(frame) {
  assert(current == nullptr);
  current = this;
}

Director::~Director() { current = nullptr; }

void Director::replace_scene(const SceneFactory& build, Transition transition) {
  if (incoming_) return;
  incoming_ = build();
  transition_ = transition;
  transition_elapsed_ = {};
  dispatcher_.set_held_back(true);
}

void Director::advance(Seconds time) {
  if (is_paused_) return;
  // 0.05 s becomes ticks of 0.02, 0.02 and 0.01. Zero time still makes one tick, enough to finish
  // a change without duration.
  do {
    const Seconds slice = std::min(time, kLongestTick);
    tick(slice);
    time -= slice;
  } while (time > Seconds::zero());
}

void Director::tick(Seconds time) {
  if (incoming_) {
    incoming_->tick(time);
    transition_elapsed_ += time;
  }
  // The running scene comes second, so a scene it asks for here gets no time before the next tick.
  running_->tick(time);
  if (incoming_ && has_reached(transition_elapsed_, transition_.duration)) finish_transition();
}

void Director::finish_transition() {
  // Destroys the old scene, which is why it waits until that scene's own tick has returned.
  running_ = std::move(incoming_);
  dispatcher_.set_held_back(false);
  dispatcher_.set_enabled(true);
}

void Director::handle(const TouchEvent& event) { dispatcher_.dispatch(*running_, event, window_size_); }

void Director::handle(Key key) { dispatcher_.dispatch(*running_, key); }

const DrawList& Director::draw() {
  draw_list_.size = window_size_;
  draw_list_.quads.clear();
  // The check on the duration also keeps the division below from dividing by zero.
  if (incoming_ && transition_.duration > Seconds::zero()) {
    const auto progress = static_cast<float>(transition_elapsed_ / transition_.duration);
    draw_transition(transition_.kind, progress, *running_, *incoming_, graphics_, draw_list_);
  } else {
    running_->draw(draw_list_);
  }
  return draw_list_;
}

bool Director::save_picture(Node& node, Size size, const std::string& file_name) {
  // A list of its own leaves the one handed out by draw untouched.
  DrawList list{.size = size, .quads = {}};
  node.draw(list);
  return graphics_.save_png(list, host_.writable_folder() / file_name);
}

}  // namespace engine
