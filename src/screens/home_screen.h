#pragma once

#include "app/scenes.h"

namespace tavrello {

// The animated title screen. It alone starts the music, holds its switch, and ends the game on Back.
class HomeScreen final : public Layer, public Creatable<HomeScreen> {
 public:
  HomeScreen();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  void animate_buttons();
  void add_computer();
  void add_girl();
  void add_title();

  void press_play();
  void switch_music();
  void bounce_title();
  void press_more_apps();
  void show_music_switch();

  // Taps are ignored while the background runs an action.
  void ignore_taps_for(Seconds duration) { background_.run(delay(duration)); }

  static void Load_Service();
  static void Replace_Scene();

  Sprite& background_;
  Sprite& play_button_;
  Sprite& sound_button_;
  Sprite& more_apps_button_;
  ParticleSystem& play_particle_;
  Sprite* title_back_ = nullptr;
  Sprite* title_boy_ = nullptr;
  Sprite* game_title_ = nullptr;
  Picture sound_on_ = load_picture("img_btn_Sound_On.png");
  Picture sound_off_ = load_picture("img_btn_Sound_Off.png");
};

}  // namespace tavrello
