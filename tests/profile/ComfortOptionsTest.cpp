/*
 * Checks how ComfortOptions is written to and read from a preference store, and how a Settings
 * object can override what the store holds. Each test fills a memory store of its own, through
 * Write or key by key with values out of range, and compares what Read makes of them.
 */
#include "profile/ComfortOptions.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Settings.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

TEST(ComfortOptions, AnEmptyStoreReadsAsTheDefaultsAndWhatIsWrittenReadsBack) {
  MemoryPreferenceStore store;
  EXPECT_EQ(ComfortOptions::Read(store), ComfortOptions{});
  ComfortOptions chosen;
  chosen.shake = ComfortOptions::Shake::Low;
  chosen.reducedFlashes = true;
  chosen.damageNumbers = false;
  chosen.stickSize = 2;
  chosen.stickOpacity = 0.5f;
  chosen.leftHanded = true;
  chosen.touchControls = ComfortOptions::TouchControls::Never;
  chosen.slowTimeInUpgrades = true;
  chosen.rarityShapes = true;
  chosen.Write(store);
  EXPECT_EQ(ComfortOptions::Read(store), chosen);
  EXPECT_EQ(pref::touchControls.Get(store), "never");
  EXPECT_FALSE(pref::DATA.Exists(store)) << "nothing of it goes into the profile";
}

TEST(ComfortOptions, StoredValuesOutOfRangeReadAsTheNearestOrTheDefault) {
  MemoryPreferenceStore store;
  // Words and numbers are repaired differently: an unknown or empty word reads as the default,
  // while a size of 99 is held to the last index, kStickSizes - 1, and -3 to 0.
  pref::comfortShake.Set(store, "violent");
  pref::touchControls.Set(store, "");
  pref::comfortStickSize.Set(store, 99);
  // NaN compares false with any limit, so comparing against the range alone would let it through;
  // it has to read as 1.
  pref::comfortStickOpacity.Set(store, std::numeric_limits<float>::quiet_NaN());
  ComfortOptions read = ComfortOptions::Read(store);
  EXPECT_EQ(read.shake, ComfortOptions::Shake::Full);
  EXPECT_EQ(read.touchControls, ComfortOptions::TouchControls::Auto);
  EXPECT_EQ(read.stickSize, ComfortOptions::kStickSizes - 1);
  EXPECT_EQ(read.stickOpacity, 1.0f);
  pref::comfortStickSize.Set(store, -3);
  pref::comfortStickOpacity.Set(store, 0.0f);
  read = ComfortOptions::Read(store);
  EXPECT_EQ(read.stickSize, 0);
  EXPECT_EQ(read.stickOpacity, ComfortOptions::kLeastStickOpacity);
}

TEST(ComfortOptions, ASettingOfTheSameKeyWinsOverTheDevicesChoiceWithinTheSameRanges) {
  MemoryPreferenceStore store;
  ComfortOptions stored;
  stored.touchControls = ComfortOptions::TouchControls::Never;
  stored.leftHanded = true;
  stored.stickOpacity = 0.6f;
  stored.Write(store);
  Settings settings;
  settings.Set("touchControls", "always");
  // Comes back as kLeastStickOpacity: a value from the settings is held to the same range as a
  // stored one, while the 0.6 in the store stays untouched.
  settings.Set("comfortStickOpacity", "0.05");
  settings.Set("comfortShake", "low");
  const ComfortOptions read = ComfortOptions::Read(store, settings);
  EXPECT_EQ(read.touchControls, ComfortOptions::TouchControls::Always);
  EXPECT_EQ(read.stickOpacity, ComfortOptions::kLeastStickOpacity);
  EXPECT_EQ(read.shake, ComfortOptions::Shake::Low);
  EXPECT_TRUE(read.leftHanded) << "what no setting names stays the device's";
  EXPECT_EQ(ComfortOptions::Read(store), stored) << "the settings are not written to the device";
}

}  // namespace
}  // namespace gelbound
