/*
 * Checks how preference keys spell their names and what they return when nothing is stored.
 */
#include "profile/PrefKeys.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound {
namespace {

TEST(PrefKeys, BuiltKeysSpellTheirNumberInDecimal) {
  EXPECT_EQ(pref::st(0).name, "st(0):");
  EXPECT_EQ(pref::st(10).name, "st(10):");
  EXPECT_EQ(pref::eq(3).name, "eq(3):");
  EXPECT_EQ(pref::ach(0).name, "ach_0");
  EXPECT_EQ(pref::ach(14).name, "ach_14");
  EXPECT_EQ(pref::ForDie(pref::newDungeon).name, "newDungeonForDie");
}

// Complexity and ComplexityInRun share one stored entry but have different defaults, 1 and 0.
// Setting the first to 4 therefore makes the second read 4, and deleting the first removes both.
TEST(PrefKeys, MissingKeysReadAsTheirDefaults) {
  MemoryPreferenceStore store;
  EXPECT_EQ(pref::Unlock.Get(store), "000000");
  EXPECT_EQ(pref::musicVolume.Get(store), -5.0f);
  EXPECT_EQ(pref::effectVolume.Get(store), -15.0f);
  EXPECT_EQ(pref::Complexity.Get(store), 1);
  EXPECT_EQ(pref::ComplexityInRun.Get(store), 0);
  pref::Complexity.Set(store, 4);
  EXPECT_EQ(pref::ComplexityInRun.Get(store), 4);
  pref::Complexity.Delete(store);
  EXPECT_FALSE(pref::ComplexityInRun.Exists(store));
}

}  // namespace
}  // namespace gelbound
