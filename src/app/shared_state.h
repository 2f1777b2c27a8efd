#pragma once

namespace tavrello {

// What the screens, overlays and levels tell one another. None of it is stored.
struct SharedState {
  // The device, written by the launch alone.
  float Win_SizeX = 0;
  float Win_SizeY = 0;
  bool VXQ_isIphone = false;
  bool VXQ_isIphone5 = false;  // take the wide layout
  bool VXQ_isIphone6 = false;
  float VXQ_I5_Width = 0;  // the wide layout's extra points, on the long side
  float VXQ_I5_Height = 0;

  bool isBG_Sound = true;  // the music switch

  int WhichLevel = 0;               // being played, or about to be
  int which_level_cmplt_reply = 0;  // what the end panel replays
  int which_level_complete = 0;     // the end panel goes on to the one after it

  bool is_level_cmpltScreen_Open = false;  // a level is in play: its overlay answers, its end panel does not
  bool is_setting_open = false;            // a magnified view is open: the overlay does not answer

  int display_rate_popup = 0;  // the day of the month of the last review prompt
};

inline SharedState shared;

}  // namespace tavrello
