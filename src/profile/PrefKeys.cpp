/*
 * Builds the keys whose names carry a number or a suffix: ach(3) is named "ach_3" and st(3)
 * "st(3):".
 */
#include "profile/PrefKeys.h"

namespace gelbound::pref {

PrefKey<int> ach(int achievementId) { return {"ach_" + std::to_string(achievementId), 0}; }

PrefKey<std::string> st(int statId) { return {"st(" + std::to_string(statId) + "):", ""}; }

PrefKey<std::string> eq(int slot) { return {"eq(" + std::to_string(slot) + "):", ""}; }

PrefKey<std::string> backup(int slot) { return {"backup(" + std::to_string(slot) + "):", ""}; }

// The default is 0, whatever the result key's own.
PrefKey<int> ForDie(const PrefKey<int>& resultKey) { return {resultKey.name + "ForDie", 0}; }

}  // namespace gelbound::pref
