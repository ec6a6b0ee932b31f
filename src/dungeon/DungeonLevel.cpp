/*
 * Accepts the stored level only when its key exists and holds at least 1; a stored 0 is logged as
 * "0", an absent key as "missing".
 */
#include "dungeon/DungeonLevel.h"

#include <string>

#include "platform/core/Log.h"
#include "profile/PrefKeys.h"

namespace gelbound {

int HandedDungeonLevel(const PreferenceStore& prefs, std::string_view reader) {
  const int level = pref::DungeonLevel.Get(prefs);
  if (pref::DungeonLevel.Exists(prefs) && level >= 1) return level;
  Debug::LogWarning(std::string(reader) + ": no dungeon level handed over (" +
                    (pref::DungeonLevel.Exists(prefs) ? std::to_string(level) : std::string("missing")) +
                    "), playing level 1");
  return 1;
}

}  // namespace gelbound
