/*
 * Raises an achievement's flag from 0 to 1, leaving other stored values untouched.
 */
#include "profile/EarnAchievement.h"

#include "profile/PrefKeys.h"

namespace gelbound {

void EarnAchievement(PreferenceStore& prefs, int achievementId) {
  const PrefKey<int> flag = pref::ach(achievementId);
  if (flag.Get(prefs) == 0) flag.Set(prefs, 1);
}

}  // namespace gelbound
