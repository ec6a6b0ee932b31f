/*
 * Ties each identifier of the game services to its setting and its title through two constant
 * tables. FromSettings walks both tables and writes each value through a pointer to member.
 * Achievements and Catalog walk the same rows to read the values back, so a new identifier needs a
 * field and a row but no new code. The order of the achievement rows carries meaning, since the
 * row index is the achievement's number.
 */
#include "services/gameservices/GPGSIds.h"

#include "platform/core/Settings.h"
#include "platform/core/Translation.h"

namespace gelbound {

namespace {

// One row of a table: the field it fills, the name that serves as both setting key and default,
// and the title for the catalog.
struct IdEntry {
  std::string GPGSIds::*field;
  const char* name;
  const char* title;
};

// Achievements in the order of their numbers.
constexpr IdEntry kAchievementEntries[GPGSIds::kAchievementCount] = {
    {&GPGSIds::achievement_first_purchase, "achievement_first_purchase", N_("First purchase")},
    {&GPGSIds::achievement_first_blood, "achievement_first_blood", N_("First blood")},
    {&GPGSIds::achievement_full_health, "achievement_full_health", N_("Full health")},
    {&GPGSIds::achievement_immortal, "achievement_immortal", N_("Immortal")},
    {&GPGSIds::achievement_super_damage, "achievement_super_damage", N_("Super damage")},
    {&GPGSIds::achievement_speed_shooter, "achievement_speed_shooter", N_("Speed shooter")},
    {&GPGSIds::achievement_velocity_bullet, "achievement_velocity_bullet", N_("Velocity bullet")},
    {&GPGSIds::achievement_runner, "achievement_runner", N_("Runner")},
    {&GPGSIds::achievement_full_flight, "achievement_full_flight", N_("Full flight")},
    {&GPGSIds::achievement_100_xp, "achievement_100_xp", N_("100 XP")},
    {&GPGSIds::achievement_1000_xp, "achievement_1000_xp", N_("1000 XP")},
    {&GPGSIds::achievement_10000_xp, "achievement_10000_xp", N_("10000 XP")},
    {&GPGSIds::achievement_100000_xp, "achievement_100000_xp", N_("100000 XP")},
    {&GPGSIds::achievement_696969_xp, "achievement_696969_xp", N_("696969 XP")},
    {&GPGSIds::achievement_1000000_xp, "achievement_1000000_xp", N_("1000000 XP")},
};

constexpr IdEntry kLeaderboardEntries[] = {
    {&GPGSIds::leaderboard_the_best_players, "leaderboard_the_best_players", N_("The best players")},
    {&GPGSIds::leaderboard_dungeon, "leaderboard_dungeon", N_("Dungeon")},
};

// `last` is one past the final row, so one loop serves tables of different lengths.
void Fill(GPGSIds& ids, const Settings& settings, const IdEntry* first, const IdEntry* last) {
  for (const IdEntry* e = first; e != last; ++e) {
    // A setting that is absent leaves the field holding its own name.
    ids.*(e->field) = settings.GetString(std::string("gpgs.") + e->name, e->name);
  }
}

void AddTo(std::vector<GameServicesCatalog::Entry>& out, const GPGSIds& ids, const IdEntry* first,
           const IdEntry* last) {
  for (const IdEntry* e = first; e != last; ++e) out.push_back({ids.*(e->field), e->title});
}

}  // namespace

GPGSIds GPGSIds::FromSettings(const Settings& settings) {
  GPGSIds ids;
  Fill(ids, settings, std::begin(kAchievementEntries), std::end(kAchievementEntries));
  Fill(ids, settings, std::begin(kLeaderboardEntries), std::end(kLeaderboardEntries));
  return ids;
}

// Row n gives element n: achievement_first_blood is in row 1, so it answers for the key "ach_1".
// Moving a row would report another achievement for progress already stored.
std::array<std::string, GPGSIds::kAchievementCount> GPGSIds::Achievements() const {
  std::array<std::string, kAchievementCount> ids;
  for (int n = 0; n < kAchievementCount; ++n) ids[n] = this->*(kAchievementEntries[n].field);
  return ids;
}

GameServicesCatalog GPGSIds::Catalog() const {
  GameServicesCatalog catalog;
  // The titles go in as written in the table, not passed through Tr here.
  AddTo(catalog.achievements, *this, std::begin(kAchievementEntries), std::end(kAchievementEntries));
  AddTo(catalog.leaderboards, *this, std::begin(kLeaderboardEntries), std::end(kLeaderboardEntries));
  return catalog;
}

}  // namespace gelbound
