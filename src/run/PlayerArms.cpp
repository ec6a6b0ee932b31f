/*
 * Turns the saved choices into one weapon index plus the markers that go with it, starting from
 * the struct's defaults and overwriting only the chosen branch's own fields.
 */
#include "run/PlayerArms.h"

#include "profile/PrefKeys.h"

namespace gelbound {

PlayerArms PlayerArms::ForRun(bool dungeon, int sceneBuff, PreferenceStore& prefs) {
  PlayerArms arms;
  if (dungeon) {
    arms.selectedClass = pref::SelectedClass.Get(prefs);
    arms.weapon = arms.selectedClass;
    arms.weaponKey = "class";
    arms.waterAttack = kSwordsman;
    arms.swingingWeapon = kSwordsman;
    arms.firing = FiringRule::ShotsPerFiveSeconds;
  } else {
    arms.element = pref::Element.Get(prefs);
    arms.weapon = arms.element;
    // A sceneBuff of 2 gives way to the saved buff, but stays 2 when none is saved.
    arms.buff = pref::Buf.Exists(prefs) && sceneBuff != -1 ? pref::Buf.Get(prefs) : sceneBuff;
    arms.weaponKey = "element";
    arms.waterAttack = kWaterElement;
    arms.lightningAttack = kLightningElement;
    arms.startHealth = kArenaStartHealth;
  }
  return arms;
}

}  // namespace gelbound
