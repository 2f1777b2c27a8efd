#pragma once

#include "app/prelude.h"

namespace tavrello {

// The sounds that more than one screen or step plays.
inline SoundId play(const std::string& effect) { return director().audio().play_effect(effect); }
inline void Tap_Sound() { play("TapSound.mp3"); }
inline void play_button_sound() { play("Other button.mp3"); }
inline void play_sparkle_sound() { play("particle 1.mp3"); }
inline void play_popup_sound() { play("PopUp Window Entry.mp3"); }

}  // namespace tavrello
