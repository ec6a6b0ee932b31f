#pragma once

#include <string_view>

namespace gelbound {

class PreferenceStore;

// The dungeon level of this run, as the menu handed it over under
// "DungeonLevel". A run started without one (or with a level below 1) plays
// level 1, so that enemies keep their health and attack at all; `reader`
// names who noticed in the log.
int HandedDungeonLevel(const PreferenceStore& prefs, std::string_view reader);

}  // namespace gelbound
