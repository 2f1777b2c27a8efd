/*
 * Stores one flag for each completed level, and a level opens by the flag of its predecessor:
 * level 3 reads level_2_complete.
 */
#include "app/progress.h"

#include <string>

#include "app/prelude.h"

namespace tavrello {
namespace {

std::string key_of(int level) { return "level_" + std::to_string(level) + "_complete"; }

}  // namespace

bool is_level_open(int level) { return level == 1 || director().store().get(key_of(level - 1)) == 1; }

void store_level_complete(int level) {
  director().store().set(key_of(level), 1);
  director().store().flush();
}

}  // namespace tavrello
