/*
 * Builds the title screen from pieces that start off the screen or at scale 0, brings them in by
 * timed actions and then answers taps. Each button and title picture gets its entrance and its
 * idle loop at the same time; the loop's first delay outlasts the entrance, so the two do not mix.
 * A tap goes to the first button or title that contains it, unless an action on the background
 * marks taps as ignored.
 */
#include "screens/home_screen.h"

#include "app/buttons.h"
#include "app/design_space.h"
#include "app/shared_state.h"
#include "app/sounds.h"
#include "app/touch_lock.h"
#include "bridge/host_calls.h"

namespace tavrello {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr Vec2 kPlayButtonAt{403, 323};
// Added to a resting place, these offsets put a picture off the screen; the entrance then moves it
// back by the opposite amount.
constexpr Vec2 kFromLeft{-1024, 0};
constexpr Vec2 kFromRight{1024, 0};
constexpr Vec2 kFromAbove{0, 1024};

// After a portrait launch the buttons stand this much lower, and the computer and the title this much higher.
Vec2 portrait_shift() { return {0, 2.6f * shared.VXQ_I5_Height}; }

Action slide_in(Seconds wait, Vec2 way) { return sequence(delay(wait), move_by(1s, way), jump(1s, 30, 2)); }

void press(Node& button) { press_button(button, 0.9f, 0.2s); }

// Hidden at scale 0 until its loop has faded it out for the first time.
void blink(Node& node, Seconds wait, Seconds fade_in) {
  // Rests 1 or 2 seconds, drawn once for each node, so that two blinks need not keep the same
  // beat.
  const Seconds rest{1 + director().random()() % 2};
  // The eyes' first round takes 0.5 + 0.4 + 0.3 + 0.3 = 1.5 s, exactly this delay; a longer fade
  // would let the end of that round show.
  node.run(sequence(delay(1.5s), set_scale(1)));
  node.run(forever(delay(wait), fade_to(fade_in, kOpaque), delay(0.3s), fade_to(0.3s, 0), delay(rest)));
}

Sprite& drop_in(Node& screen, const std::string& picture, Vec2 at) {
  Sprite& sprite = add_sprite(screen, picture, {.at = at + portrait_shift() + kFromAbove});
  sprite.run(sequence(delay(0.6s), move_by(0.5s, kFromAbove * -1), jump(1s, 30, 3)));
  sprite.run(forever(delay(4s), jump(0.4s, 50), swell(1.1f, 0.4s, 0.8s)));
  return sprite;
}

}  // namespace

HomeScreen::HomeScreen()
    : background_(add_full_screen(*this, "Bg_Home_Screen.png")),
      play_button_(add_sprite(*this, "img_btn_Play.png", {.at = kPlayButtonAt - portrait_shift() + kFromLeft, .z = 2})),
      sound_button_(add_sprite(*this, "img_btn_Sound_On.png", {.at = Vec2{839, 428} - portrait_shift() + kFromRight})),
      more_apps_button_(
          add_sprite(*this, "img_btn_moreapp.png", {.at = Vec2{840, 177} - portrait_shift() + kFromRight})),
      play_particle_(add_particles(*this, "Play_Tap_Particle.plist", {.at = kPlayButtonAt, .z = 5000})) {
  animate_buttons();
  add_computer();
  add_girl();
  add_title();
  // The button starts with its On picture, so music switched off earlier has to be shown as off
  // and silenced again.
  if (!shared.isBG_Sound) show_music_switch();
  schedule_once("Load_Service", 1s, Load_Service);
  squeeze(*this);
}

void HomeScreen::animate_buttons() {
  // Stops short of the full way by the extra width: with 80, the sound button rests at 839 + 1024
  // - 1024 + 80 = 919.
  const Vec2 leftward = kFromLeft + Vec2{shared.VXQ_I5_Width, 0};
  play_button_.run(slide_in(0.7s, kFromRight));
  play_button_.run(forever(delay(4.5s), rotate_to(0.8s, 720), swell(1.1f, 0.5s, 0.5s)));
  sound_button_.run(slide_in(0.6s, leftward));
  sound_button_.run(forever(delay(12s), jump(0.3s, 25), swell(1.2f, 0.4s, 0.4s)));
  more_apps_button_.run(slide_in(0.9s, leftward));
  more_apps_button_.run(forever(delay(15s), jump(0.2s, 25), swell(1.2f, 0.5s, 0.5s)));
}

void HomeScreen::add_computer() {
  Sprite& pc_picture =
      add_sprite(*this, "home_play_system_PC.png", {.at = Vec2{470, 269} + portrait_shift(), .scale = 0});
  pc_picture.run(sequence(delay(0.5s), scale_to(0.3s, 1)));
  Sprite& cpu_blink = add_sprite(*this, "cpu_Blink.png", {.at = Vec2{627, 366} + portrait_shift(), .scale = 0});
  blink(cpu_blink, 0.2s, 0.3s);
}

void HomeScreen::add_girl() {
  Sprite& girl = add_sprite(*this, "home_character_girl.png", {.at = {258 - 1500, 202}});
  girl.run(sequence(delay(0.8s), move_to(0.5s, {258, 202})));
}

void HomeScreen::add_title() {
  title_back_ = &drop_in(*this, "HS_title_Back.png", {519, 575});
  title_boy_ = &drop_in(*this, "home_title_boy.png", {365, 668});
  game_title_ = &drop_in(*this, "Game_Title.png", {518, 570});
  // A child of the boy, so it follows his drop and jumps; its place is counted within his picture.
  Sprite& eye_blink = add_sprite(*title_boy_, "character_01_eyeBlink.png", {.at = {41, 110}, .z = 1, .scale = 0});
  blink(eye_blink, 0.5s, 0.4s);
}

void HomeScreen::onTouchesBegan(const Touch& touch) {
  if (background_.running_actions() > 0) return;
  const auto is_on = [&](const Node& node) { return node.box().contains(touch.touch_point); };
  // With only its idle loop running, the switch has arrived and is not being pressed.
  const bool is_switch_at_rest = sound_button_.running_actions() == 1;

  if (is_on(play_button_)) return press_play();
  if (is_on(sound_button_) && is_switch_at_rest) return switch_music();
  if (is_on(*game_title_)) return bounce_title();
  if (is_on(more_apps_button_)) return press_more_apps();
}

void HomeScreen::onTouchesEnded(const Touch& touch) { log_point(touch.touch_point); }

void HomeScreen::onKeyReleased(Key key) {
  if (key == Key::back) director().end();
}

void HomeScreen::press_play() {
  play_particle_.restart();
  play_sparkle_sound();
  press(play_button_);
  // The scene changes only after the press has been seen, so touches are off meanwhile to keep a
  // second tap from scheduling it again.
  Disable_touch();
  schedule_once("Replace_Scene", 0.5s, Replace_Scene);
}

void HomeScreen::switch_music() {
  press(sound_button_);
  shared.isBG_Sound = !shared.isBG_Sound;
  show_music_switch();
}

void HomeScreen::show_music_switch() {
  // Silenced, not stopped: the music plays on at volume 0 and is heard again when switched on.
  director().audio().set_music_volume(shared.isBG_Sound ? kMusicVolume : 0);
  sound_button_.set_picture(shared.isBG_Sound ? sound_on_ : sound_off_);
}

void HomeScreen::bounce_title() {
  // Outlasts the bounce of 4 x 0.2 + 1 = 1.8 s, so that a second one cannot start on top of it.
  ignore_taps_for(2s);
  for (Sprite* picture : {game_title_, title_back_, title_boy_}) {
    picture->run(sequence(scale_to(0.2s, {1.2f, 1.3f}), scale_to(0.2s, {1.1f, 1.2f}), scale_to(0.2s, {1.0f, 1.1f}),
                          scale_to(0.2s, 1), jump(1s, 50, 1, ease_in_out(0.5f))));
  }
}

void HomeScreen::press_more_apps() {
  ignore_taps_for(2s);
  press(more_apps_button_);
  bridge::open_more_apps();
}

void HomeScreen::Load_Service() {
  director().audio().play_music("Bg_music.mp3");
  // When the music is off, the volume of 0 set by `show_music_switch` stands.
  if (shared.isBG_Sound) director().audio().set_music_volume(kMusicVolume);
}

void HomeScreen::Replace_Scene() {
  director().replace_scene(level_selection_scene, {Transition::Kind::tiles_to_top_right, 1s});
}

}  // namespace tavrello
