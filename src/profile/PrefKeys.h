#pragma once

#include <string>

#include "profile/PrefKey.h"

// Every preference key of the game, with its kind and the value a reader
// takes when it is missing. Scenes share nothing but these keys, so nothing
// else in the game spells a key's name.
namespace gelbound::pref {

// The profile: the whole ProfileText, and the three account-wide values of its head.
inline const PrefKey<std::string> DATA{"DATA", ""};            // missing: no profile on this device
inline const PrefKey<int> NoAds{"NoAds", 0};                   // 1: adverts switched off
inline const PrefKey<std::string> Unlock{"Unlock", "000000"};  // one "0"/"1" per market item
inline const PrefKey<int> Crystals{"Crystals", 0};

// Sign-in and counters.
inline const PrefKey<int> relog{"relog", 0};  // 1: signed out; the next start without a profile reloads the menu once
inline const PrefKey<int> ggl{"ggl", 0};      // 1: the first sign-in on this device has happened
inline const PrefKey<int> cd{"cd", 0};
// The cloud save this device last read or wrote, as "VERSION:PLAYED_MS": a
// cloud save that is not this one was written by another device since.
inline const PrefKey<std::string> cloudSeen{"cloudSeen", ""};
// Written into a fresh store that replaced a damaged one: the damaged file's
// name. The menu tells the player once, then deletes it.
inline const PrefKey<std::string> prefsSetAside{"prefsSetAside", ""};
// The device's last profiles (LocalBackups): "backup(" N "):" for N = 0 to
// 9, a ring whose next slot is "backupNext"; and when "DATA" was last written.
PrefKey<std::string> backup(int slot);
inline const PrefKey<int> backupNext{"backupNext", 0};
inline const PrefKey<std::string> savedAt{"savedAt", ""};  // dungeon deaths counted towards a dungeon-level drop
inline constexpr int kAchievementCount = 15;
// "ach_0" to "ach_14": 0 not earned, 1 earned and not yet reported, 2 reported.
PrefKey<int> ach(int achievementId);

// The lobby's choices, passed to the runs.
inline const PrefKey<int> SelectedClass{"SelectedClass", 0};
inline const PrefKey<int> Complexity{"Complexity", 1};       // 1 "Easy" to 5 "HELL", as the lobby reads it
inline const PrefKey<int> ComplexityInRun{"Complexity", 0};  // the same key as the arena reads it
inline const PrefKey<int> joystick{"joystick", 0};
inline const PrefKey<int> Element{"Element", 0};
inline const PrefKey<int> Buf{"Buf", 0};  // -1: no buff
inline const PrefKey<int> Map{"Map", 0};
inline const PrefKey<int> develoopMap{"develoopMap", 0};  // 1 shows the developer map in the lobby
inline const PrefKey<int> DungeonLevel{"DungeonLevel", 0};
// "st(" N "):": the selected class's base value of stat id N, as a fractional number.
PrefKey<std::string> st(int statId);
// "eq(" N "):": the EquipmentText of the selected class's worn slot N.
PrefKey<std::string> eq(int slot);
inline const PrefKey<std::string> Luck{"Luck", ""};  // the dungeon player's luck, a fractional number

// A run's results, passed back to the menu.
inline const PrefKey<int> newEXPC{"newEXPC", 0};
inline const PrefKey<int> newEXPU{"newEXPU", 0};
inline const PrefKey<int> newCOINS{"newCOINS", 0};
inline const PrefKey<int> newDungeon{"newDungeon", 0};
inline const PrefKey<int> dieInDungeon{"dieInDungeon", 0};  // used by its presence alone
// A result key followed by "ForDie": what a run ended by death paid out.
PrefKey<int> ForDie(const PrefKey<int>& resultKey);
inline const PrefKey<std::string> AddNewResourses{"AddNewResourses", ""};    // ItemTexts, each ending with ";"
inline const PrefKey<std::string> AddNewEquipments{"AddNewEquipments", ""};  // EquipmentTexts, each ending with ";"
inline const PrefKey<std::string> UpdateResours{"UpdateResours", ""};        // one ItemText replacing a stack

// Adverts and audio.
inline const PrefKey<int> CountDeathForAds{"CountDeathForAds", 0};  // -1 while adverts are switched off
inline const PrefKey<int> accessAds{"accessAds", 0};                // the player agreed to adverts
inline const PrefKey<float> musicVolume{"musicVolume", -5.0f};      // decibels; -80 is silent
inline const PrefKey<float> effectVolume{"effectVolume", -15.0f};

// The store's purchases this device has granted (PurchaseBook): their
// tokens, separated by spaces, kept until the store has them finished.
inline const PrefKey<std::string> purchasesGranted{"purchasesGranted", ""};

// The language the game speaks on this device: "auto" (the system's), or a game language ("en", "ru").
inline const PrefKey<std::string> language{"language", "auto"};

// The comfort options (ComfortOptions): this device's, never the profile's.
inline const PrefKey<std::string> comfortShake{"comfortShake", "full"};      // "off", "low", "full"
inline const PrefKey<std::string> comfortFlashes{"comfortFlashes", "full"};  // "full", "reduced"
inline const PrefKey<int> comfortDamageNumbers{"comfortDamageNumbers", 1};
inline const PrefKey<int> comfortStickSize{"comfortStickSize", 1};  // 0 small, 1 medium, 2 large
inline const PrefKey<float> comfortStickOpacity{"comfortStickOpacity", 1.0f};
inline const PrefKey<int> comfortLeftHanded{"comfortLeftHanded", 0};
inline const PrefKey<std::string> touchControls{"touchControls", "auto"};  // "auto", "always", "never"
inline const PrefKey<int> comfortSlowTimeInUpgrades{"comfortSlowTimeInUpgrades", 0};
inline const PrefKey<int> comfortRarityShapes{"comfortRarityShapes", 0};
// 1 once a run has shown the controls hint on this device.
inline const PrefKey<int> controlsHintShown{"controlsHintShown", 0};

}  // namespace gelbound::pref
