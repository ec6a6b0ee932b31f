/*
 * Keeps running stat totals and adds equipment texts to them. AddStatsText walks a text and passes
 * each entry to AddStat, which picks the integer or the real field by the stat's kind in kStats.
 * Totals build up across calls, so ClearStats or SetStat must come first when a fresh sum is
 * wanted.
 */
#include "progression/ClassStats.h"

#include <optional>

#include "profile/NumberText.h"
#include "profile/SaturatingInt.h"
#include "profile/StatTable.h"
#include "profile/StatsText.h"

namespace gelbound {

// Indexes kStats unchecked; AddStat and SetStat test the id before calling it.
bool ClassStats::IsWholeNumberStat(int statId) { return !kStats[static_cast<std::size_t>(statId)].fractional; }

// Null marks an id that has no whole-number field. Its non-null ids must agree with the
// non-fractional rows of kStats, because AddStat dereferences the result without a test.
int* ClassStats::WholeField(int statId) {
  int* fields[] = {&MaxHealth, &MaxEnergy, nullptr, &HealthRegen, &EnergyRegen, &Damage};
  return statId >= 0 && statId < 6 ? fields[statId] : nullptr;
}

double* ClassStats::RealField(int statId) {
  double* fields[] = {nullptr,      nullptr,     &Defense,    nullptr,        nullptr, nullptr,
                      &SpeedFiring, &CritChance, &CritDamage, &MovementSpeed, &Luck};
  return statId >= 0 && statId < kStatCount ? fields[statId] : nullptr;
}

void ClassStats::ClearStats() {
  MaxHealth = MaxEnergy = HealthRegen = EnergyRegen = Damage = 0;
  Defense = SpeedFiring = CritChance = CritDamage = MovementSpeed = Luck = 0.0;
}

void ClassStats::AddStat(int statId, std::string_view value) {
  if (statId < 0 || statId >= kStatCount) return;
  // A value that does not follow the record form (a fraction for a whole-number
  // stat, or no number at all) adds nothing, rather than a guess.
  if (IsWholeNumberStat(statId)) {
    if (const std::optional<int> whole = NumberText::ReadInt(value)) {
      int& field = *WholeField(statId);
      // Saturating, so a huge stored bonus stops at the int limit instead of overflowing.
      field = SaturatingAdd(field, *whole);
    }
  } else if (const std::optional<double> real = NumberText::ReadFractional(value)) {
    *RealField(statId) += *real;
  }
}

void ClassStats::SetStat(int statId, std::string_view value) {
  if (statId < 0 || statId >= kStatCount) return;
  if (IsWholeNumberStat(statId)) {
    *WholeField(statId) = 0;
  } else {
    *RealField(statId) = 0.0;
  }
  // The field is already 0, so adding sets it, and an unreadable value leaves that 0.
  AddStat(statId, value);
}

void ClassStats::AddStatsText(std::string_view stats) {
  StatsText::ForEachEntry(stats, [this](const StatsText::Entry& entry) {
    // An entry whose id is no number is skipped and the walk goes on to the next.
    if (const std::optional<int> id = entry.Id()) AddStat(*id, entry.value);
  });
}

}  // namespace gelbound
