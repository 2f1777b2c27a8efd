#pragma once

#include <functional>
#include <random>
#include <string>

#include "engine/audio.h"
#include "engine/event_dispatcher.h"
#include "engine/graphics.h"
#include "engine/host.h"
#include "engine/node.h"
#include "engine/particle_description.h"
#include "engine/store.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"

namespace engine {

using SceneFactory = std::function<Scene()>;

// Runs one scene at a time and holds the services that scenes share. A platform, or a test, hands it time and input
// and takes its draw list. There is one at a time, which `director()` returns.
class Director {
 public:
  Director(Graphics& graphics, Audio& audio, Host& host, Size frame);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // The frame's size until a design resolution is set, which is then stretched to fill the frame exactly.
  Size window_size() const { return window_size_; }
  void set_design_resolution(Size size) { window_size_ = size; }
  Seconds frame_interval() const { return frame_interval_; }
  void set_frame_interval(Seconds interval) { frame_interval_ = interval; }

  // Builds the next scene and lets it run from now on. Until the transition is over no input is delivered and further
  // requests are ignored, their scenes unbuilt; its end switches input on.
  void replace_scene(const SceneFactory& build, Transition transition = {});

  void pause() { is_paused_ = true; }
  void resume() { is_paused_ = false; }
  void end() { has_ended_ = true; }
  bool has_ended() const { return has_ended_; }

  void advance(Seconds time);
  void handle(const TouchEvent& event);
  void handle(Key key);
  // Good until the next call of any of the three above.
  const DrawList& draw();

  // Draws one node into a PNG file in the writable folder; false when that fails.
  bool save_picture(Node& node, Size size, const std::string& file_name);

  EventDispatcher& dispatcher() { return dispatcher_; }
  TextureCache& textures() { return textures_; }
  ParticleLibrary& particles() { return particles_; }
  Store& store() { return store_; }
  Audio& audio() { return audio_; }
  Host& host() { return host_; }
  std::minstd_rand& random() { return random_; }

 private:
  void tick(Seconds time);
  void finish_transition();

  Graphics& graphics_;
  Audio& audio_;
  Host& host_;
  EventDispatcher dispatcher_;
  TextureCache textures_;
  ParticleLibrary particles_;
  Store store_;
  std::minstd_rand random_;
  Size window_size_;
  Seconds frame_interval_{};
  DrawList draw_list_;
  Scene running_ = std::make_unique<Node>();
  Scene incoming_;
  Transition transition_;
  Seconds transition_elapsed_{};
  bool is_paused_ = false;
  bool has_ended_ = false;
};

Director& director();

}  // namespace engine
