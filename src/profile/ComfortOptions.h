#pragma once

namespace gelbound {

class PreferenceStore;
class Settings;

// The comfort options of the Settings screen. They belong to the device, as
// the volumes do: kept in the preference store under keys of their own and
// never in the profile, so a profile restored elsewhere does not carry
// them. A stored value out of its range reads as the nearest one in it, an
// unknown word as the default.
struct ComfortOptions {
  enum class Shake { Off, Low, Full };
  enum class TouchControls { Auto, Always, Never };
  static constexpr int kStickSizes = 3;  // small, medium, large
  static constexpr float kLeastStickOpacity = 0.2f;

  Shake shake = Shake::Full;
  bool reducedFlashes = false;  // no full-screen flashes
  bool damageNumbers = true;
  int stickSize = 1;          // 0 to kStickSizes - 1
  float stickOpacity = 1.0f;  // kLeastStickOpacity to 1
  bool leftHanded = false;    // the sticks and their buttons swap sides
  TouchControls touchControls = TouchControls::Auto;
  bool slowTimeInUpgrades = false;  // time runs slower while the upgrade panel is open
  bool rarityShapes = false;        // rarity shown by a shape as well as a colour

  static ComfortOptions Read(const PreferenceStore& prefs);
  // As above, with settings.cfg (or --setting) over the device's choice: a
  // setting of the same key and values as the store wins.
  static ComfortOptions Read(const PreferenceStore& prefs, const Settings& settings);
  void Write(PreferenceStore& prefs) const;
  bool operator==(const ComfortOptions&) const = default;
};

}  // namespace gelbound
