/*
 * Converts the comfort options between their typed struct and the words and numbers kept in a
 * preference store. Reading from a store alone brings each value into its valid range or to a
 * default, and writing is the reverse. Reading with settings goes through both: the device's
 * options are written to a temporary store, settings are laid over them there, and the result is
 * read back. The device's own store is left untouched by that.
 */
#include "profile/ComfortOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Settings.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

// The position of a word is the numeric value of its Shake enumerator, so "low" at 1 is
// Shake::Low. Reordering either one alone changes what stored words mean; the touch words pair
// with TouchControls likewise.
constexpr std::array<std::string_view, 3> kShakeWords{"off", "low", "full"};
constexpr std::array<std::string_view, 3> kTouchWords{"auto", "always", "never"};

// The index of `word` in `words`, or `fallback` for a word not among them.
template <std::size_t N>
int WordIndex(const std::array<std::string_view, N>& words, const std::string& word, int fallback) {
  const auto found = std::find(words.begin(), words.end(), word);
  return found == words.end() ? fallback : static_cast<int>(found - words.begin());
}

// A key absent from the settings leaves the store's value alone; for a present one, that value is
// passed as the fallback.
template <class T>
void TakeSetting(const PrefKey<T>& key, const Settings& settings, PreferenceStore& into) {
  if (!settings.Has(key.name)) return;
  if constexpr (std::is_same_v<T, int>)
    key.Set(into, settings.GetInt(key.name, key.Get(into)));
  else if constexpr (std::is_same_v<T, float>)
    key.Set(into, static_cast<float>(settings.GetDouble(key.name, key.Get(into))));
  else
    key.Set(into, settings.GetString(key.name, key.Get(into)));
}

}  // namespace

ComfortOptions ComfortOptions::Read(const PreferenceStore& prefs, const Settings& settings) {
  MemoryPreferenceStore merged;
  Read(prefs).Write(merged);
  TakeSetting(pref::comfortShake, settings, merged);
  TakeSetting(pref::comfortFlashes, settings, merged);
  TakeSetting(pref::comfortDamageNumbers, settings, merged);
  TakeSetting(pref::comfortStickSize, settings, merged);
  TakeSetting(pref::comfortStickOpacity, settings, merged);
  TakeSetting(pref::comfortLeftHanded, settings, merged);
  TakeSetting(pref::touchControls, settings, merged);
  TakeSetting(pref::comfortSlowTimeInUpgrades, settings, merged);
  TakeSetting(pref::comfortRarityShapes, settings, merged);
  // Reading again puts the settings through the same checks as stored values: a stick size of 7
  // becomes 2.
  return Read(merged);
}

ComfortOptions ComfortOptions::Read(const PreferenceStore& prefs) {
  ComfortOptions options;
  options.shake =
      static_cast<Shake>(WordIndex(kShakeWords, pref::comfortShake.Get(prefs), static_cast<int>(Shake::Full)));
  // Any word other than "reduced" means full flashes.
  options.reducedFlashes = pref::comfortFlashes.Get(prefs) == "reduced";
  options.damageNumbers = pref::comfortDamageNumbers.Get(prefs) != 0;
  options.stickSize = std::clamp(pref::comfortStickSize.Get(prefs), 0, kStickSizes - 1);
  const float opacity = pref::comfortStickOpacity.Get(prefs);
  // Clamping alone would let NaN through, so a value that is not finite becomes fully opaque; 0.05
  // becomes 0.2.
  options.stickOpacity = std::isfinite(opacity) ? std::clamp(opacity, kLeastStickOpacity, 1.0f) : 1.0f;
  options.leftHanded = pref::comfortLeftHanded.Get(prefs) != 0;
  options.touchControls = static_cast<TouchControls>(
      WordIndex(kTouchWords, pref::touchControls.Get(prefs), static_cast<int>(TouchControls::Auto)));
  options.slowTimeInUpgrades = pref::comfortSlowTimeInUpgrades.Get(prefs) != 0;
  options.rarityShapes = pref::comfortRarityShapes.Get(prefs) != 0;
  return options;
}

void ComfortOptions::Write(PreferenceStore& prefs) const {
  // The enumerator indexes the table unchecked, so it must be a declared one.
  pref::comfortShake.Set(prefs, std::string(kShakeWords[static_cast<std::size_t>(shake)]));
  pref::comfortFlashes.Set(prefs, reducedFlashes ? "reduced" : "full");
  pref::comfortDamageNumbers.Set(prefs, damageNumbers ? 1 : 0);
  pref::comfortStickSize.Set(prefs, std::clamp(stickSize, 0, kStickSizes - 1));
  pref::comfortStickOpacity.Set(prefs, std::clamp(stickOpacity, kLeastStickOpacity, 1.0f));
  pref::comfortLeftHanded.Set(prefs, leftHanded ? 1 : 0);
  pref::touchControls.Set(prefs, std::string(kTouchWords[static_cast<std::size_t>(touchControls)]));
  pref::comfortSlowTimeInUpgrades.Set(prefs, slowTimeInUpgrades ? 1 : 0);
  pref::comfortRarityShapes.Set(prefs, rarityShapes ? 1 : 0);
}

}  // namespace gelbound
