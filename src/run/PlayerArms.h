#pragma once

namespace gelbound {

class PreferenceStore;

// How the player times its shots: the arena's `SpeedFiring` is the seconds
// between shots, and a shot needs the timer past it; the dungeon's is a
// rate, the period being five seconds over it, and reaching it is enough.
enum class FiringRule { SecondsBetweenShots, ShotsPerFiveSeconds };

// What a run arms its player with at the start: the arena's element or the
// dungeon's class picks the shot, the look and the special attack.
struct PlayerArms {
  // The arena's elements and the dungeon's classes whose special attack is
  // one of the rings carried round the player rather than a template.
  static constexpr int kWaterElement = 3;
  static constexpr int kLightningElement = 4;
  static constexpr int kSwordsman = 2;
  static constexpr int kNone = -1;
  static constexpr int kArenaStartHealth = 250;

  int element = -1;
  int selectedClass = 0;
  int weapon = 0;  // the index into Bullets, allTexturs, allTextursDamage and MA_st: one of the two
  int buff = -1;
  const char* weaponKey = "";   // what the event log calls it: "element" or "class"
  int waterAttack = kNone;      // the weapon whose special attack shows MA_water
  int lightningAttack = kNone;  // the weapon whose special attack shows MA_lightning
  int swingingWeapon = kNone;   // the weapon whose shots swing the sword (swordAnim)
  FiringRule firing = FiringRule::SecondsBetweenShots;
  int startHealth = 0;  // 0: as the scene left it

  // The arms of the arena's player (its element from "Element", the lobby's
  // "Buf" unless the scene left `sceneBuff` at -1, 250 health) or the
  // dungeon's (its class from "SelectedClass", no buff).
  static PlayerArms ForRun(bool dungeon, int sceneBuff, PreferenceStore& prefs);
};

}  // namespace gelbound
