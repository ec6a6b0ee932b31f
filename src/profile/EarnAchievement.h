#pragma once

namespace gelbound {

class PreferenceStore;

// Marks achievement `achievementId` earned: its flag "ach_" N becomes 1 if it
// still holds 0 (or is missing). A flag already earned (1) or reported (2)
// is left alone, so an achievement is reported once.
void EarnAchievement(PreferenceStore& prefs, int achievementId);

}  // namespace gelbound
