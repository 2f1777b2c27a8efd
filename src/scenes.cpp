/*
 * Lets screens and levels be reached without naming their classes: three functions build the
 * screens, and a table maps a level's number to the function that builds its scene.
 */
#include "app/scenes.h"

#include <array>

#include "app/progress.h"
#include "levels/level_01/phase_1.h"
#include "levels/level_02/phase_2.h"
#include "levels/level_03/phase_3.h"
#include "levels/level_04/phase_4.h"
#include "levels/level_05/phase_5.h"
#include "levels/level_06/phase_6_lan_card.h"
#include "levels/level_07/phase_7_soldering_1.h"
#include "levels/level_08/phase_8_soldering_part_2.h"
#include "levels/level_09/phase_9_soldering_part_3.h"
#include "levels/level_10/phase_10_keyboard_repair.h"
#include "levels/level_11/phase_11_mouse_change.h"
#include "levels/level_12/phase_12_monitor_cable.h"
#include "screens/home_screen.h"
#include "screens/level_screen.h"
#include "screens/splash_screen.h"

namespace tavrello {
namespace {

// Order is the rule here: level n stands at index n - 1. With an entry too few this would still
// compile and leave a null function at the end.
constexpr std::array<Scene (*)(), kLevelCount> kLevels{
    phase_1::createScene,
    phase_2::createScene,
    phase_3::createScene,
    Phase_4::createScene,
    phase_5::createScene,
    phase_6_LanCard::createScene,
    phase_7_soldering_1::createScene,
    phase_8_soldering_part_2::createScene,
    phase_9_soldering_part_3::createScene,
    phase_10_keyboard_repair::createScene,
    phase_11_mouse_change::createScene,
    phase_12_Monitor_cable::createScene,
};

}  // namespace

Scene splash_scene() { return SplashScreen::createScene(); }

Scene home_scene() { return HomeScreen::createScene(); }

Scene level_selection_scene() { return Level_screen::createScene(); }

void start_level(int number, Transition transition) {
  // Other numbers are ignored, so the index below stays within the table.
  if (number < 1 || number > kLevelCount) return;
  director().replace_scene(kLevels.at(static_cast<std::size_t>(number - 1)), transition);
}

}  // namespace tavrello
