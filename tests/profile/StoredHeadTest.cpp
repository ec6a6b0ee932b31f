/*
 * Checks that refreshing the stored profile rebuilds its three head fields from the separate ad,
 * unlock and crystal keys and leaves the body untouched.
 */
#include "profile/StoredHead.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

TEST(StoredHead, TheCurrentHeadReplacesTheStoredOneAndTheBodyStays) {
  struct Case {
    const char* stored;
    const char* refreshed;
  };
  // The head ends at its third percent sign, whatever its length, so percent signs in the body
  // survive.
  const Case cases[] = {
      {"0%000000%0%Tester/ped1%", "1%100001%75%Tester/ped1%"},
      {"0%01%999999%Tester/%%", "1%100001%75%Tester/%%"},  // a foreign head of another length
      {"0%000000%0%", "1%100001%75%"},
      {"0%000000", "0%000000"},  // no whole head: left as it is
      {"", ""},
  };
  for (const Case& c : cases) {
    MemoryPreferenceStore prefs;
    pref::NoAds.Set(prefs, 1);
    pref::Unlock.Set(prefs, "100001");
    pref::Crystals.Set(prefs, 75);
    pref::DATA.Set(prefs, c.stored);
    RefreshStoredHead(prefs);
    EXPECT_EQ(pref::DATA.Get(prefs), c.refreshed) << c.stored;
  }
}

TEST(StoredHead, NoStoredProfileStaysNone) {
  MemoryPreferenceStore prefs;
  pref::Crystals.Set(prefs, 75);
  RefreshStoredHead(prefs);
  // The refresh must not create a profile out of a head alone.
  EXPECT_FALSE(pref::DATA.Exists(prefs));
}

}  // namespace
}  // namespace gelbound
