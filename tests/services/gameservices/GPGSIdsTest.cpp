/*
 * Checks that game-service identifiers are read from settings, fall back to their own names when
 * unset, and keep their order in the numbered list and the catalog.
 */
#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "services/gameservices/GPGSIds.h"

namespace gelbound {
namespace {

TEST(GPGSIdsTest, IdentifiersAreSettingsWithTheirNamesAsDefaults) {
  Settings settings;
  settings.Set("gpgs.achievement_first_blood", "CgkIblood");
  settings.Set("gpgs.leaderboard_dungeon", "CgkIdungeon");
  const GPGSIds ids = GPGSIds::FromSettings(settings);
  EXPECT_EQ(ids.achievement_first_blood, "CgkIblood");
  EXPECT_EQ(ids.leaderboard_dungeon, "CgkIdungeon");
  EXPECT_EQ(ids.achievement_696969_xp, "achievement_696969_xp");
  EXPECT_EQ(ids.leaderboard_the_best_players, "leaderboard_the_best_players");

  // The position matters: it is the number an achievement's progress is stored under, so an
  // override must appear in its own slot, here first blood at 1.
  const auto numbered = ids.Achievements();
  EXPECT_EQ(numbered[0], "achievement_first_purchase");
  EXPECT_EQ(numbered[1], "CgkIblood");
  EXPECT_EQ(numbered[8], "achievement_full_flight");
  EXPECT_EQ(numbered[14], "achievement_1000000_xp");

  const GameServicesCatalog catalog = ids.Catalog();
  ASSERT_EQ(catalog.achievements.size(), 15u);
  ASSERT_EQ(catalog.leaderboards.size(), 2u);
  // Catalog and numbered list must agree at each index, or a number would lead to another
  // achievement's entry.
  for (int n = 0; n < GPGSIds::kAchievementCount; ++n) EXPECT_EQ(catalog.achievements[n].id, numbered[n]);
  EXPECT_EQ(catalog.leaderboards[1].id, "CgkIdungeon");
  EXPECT_EQ(catalog.leaderboards[0].title, "The best players");
}

}  // namespace
}  // namespace gelbound
