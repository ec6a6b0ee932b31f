#include "profile/StoredDifficulty.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace gelbound {

int StoredDifficulty::Read(const PreferenceStore& prefs, const PrefKey<int>& key) {
  const int stored = key.Get(prefs);
  const int played = std::clamp(stored, 0, kMost);
  // Read at every start of the lobby and the arena and at every crystal
  // award: one line for each value out of range is enough.
  static std::optional<int> lastLogged;
  if (played != stored && lastLogged != stored) {
    lastLogged = stored;
    Debug::LogWarning("the stored difficulty " + std::to_string(stored) + " is out of range; it is played as " +
                      std::to_string(played));
  }
  return played;
}

}  // namespace gelbound
