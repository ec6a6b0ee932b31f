/*
 * Prices and draws one level of growth for a class stat from a single table, so the charge, the
 * displayed price, the growth and the unit come from the same row. The stat id picks the row
 * directly, without a range check, so callers must pass 0 to 10.
 */
#include "progression/ClassStatUpgrades.h"

#include <array>

#include "profile/StatTable.h"
#include "progression/StatDraw.h"

namespace gelbound {

namespace {

enum class Growth { Whole, Tenth, Exact };

struct StatUpgrade {
  int xpFactor;
  int coinFactor;
  int shownXpFactor;
  Growth growth;
  float low;  // Whole: I[low, high); Tenth: R[low, high]
  float high;
  std::string_view unit;
  double exact = 0.0;  // Exact: a decimal constant, not a single-precision bound
};

// Row order is the stat id and must match kStats; a row moved here would give one stat another's
// price and growth.
constexpr std::array<StatUpgrade, kStatCount> kUpgrades{{
    {250, 50, 250, Growth::Whole, 35, 50, ""},       // HP
    {300, 40, 300, Growth::Whole, 2, 4, ""},         // Energy
    {200, 100, 200, Growth::Tenth, 1, 3, "%"},       // Defense
    {350, 120, 350, Growth::Whole, 20, 30, ""},      // Regeneration
    {250, 80, 250, Growth::Whole, 1, 3, ""},         // Energy Regen
    {250, 50, 250, Growth::Whole, 5, 10, ""},        // Damage
    {350, 70, 250, Growth::Tenth, 0.5f, 1.5f, ""},   // Attack Speed
    {400, 150, 400, Growth::Exact, 0, 0, "%", 0.3},  // Crit chance
    {350, 150, 350, Growth::Tenth, 2.5f, 5, "%"},    // Crit damage
    {300, 100, 300, Growth::Exact, 0, 0, "%", 0.1},  // Movement Speed
    {500, 500, 500, Growth::Tenth, 3.5f, 4, "%"},    // Luck
}};

}  // namespace

ClassStatUpgrades::Price ClassStatUpgrades::Charged(int statId, int level) {
  const StatUpgrade& u = kUpgrades[statId];
  // Widening before the multiplication avoids int overflow: Luck at level 5,000,000 costs 500 x
  // 5,000,000 = 2,500,000,000, more than a 32-bit int holds.
  return {static_cast<long long>(u.xpFactor) * level, static_cast<long long>(u.coinFactor) * level};
}

ClassStatUpgrades::Price ClassStatUpgrades::Shown(int statId, int level) {
  const StatUpgrade& u = kUpgrades[statId];
  return {static_cast<long long>(u.shownXpFactor) * level, static_cast<long long>(u.coinFactor) * level};
}

double ClassStatUpgrades::DrawIncrement(int statId) {
  const StatUpgrade& u = kUpgrades[statId];
  switch (u.growth) {
    // The upper bound is excluded: HP grows by 35 to 49, not 50.
    case Growth::Whole: return StatDraw::Whole(static_cast<int>(u.low), static_cast<int>(u.high));
    case Growth::Tenth: return StatDraw::Tenth(u.low, u.high);
    case Growth::Exact: return u.exact;
  }
  return 0.0;
}

std::string_view ClassStatUpgrades::Unit(int statId) { return kUpgrades[statId].unit; }

}  // namespace gelbound
