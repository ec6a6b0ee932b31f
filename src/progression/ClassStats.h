#pragma once

#include <string_view>

namespace gelbound {

// The eleven class stats by stat id, as totals: the class screen sums the
// worn equipment's bonuses in them, the dungeon player its class values plus
// those bonuses. Both read a StatsText the same way, through AddStatsText.
// Whole-number stats are ids 0, 1, 3, 4 and 5; the others are real.
class ClassStats {
 public:
  int MaxHealth = 0;
  int MaxEnergy = 0;
  double Defense = 0.0;
  int HealthRegen = 0;
  int EnergyRegen = 0;
  int Damage = 0;
  double SpeedFiring = 0.0;
  double CritChance = 0.0;
  double CritDamage = 0.0;
  double MovementSpeed = 0.0;
  double Luck = 0.0;

  void ClearStats();
  // Adds `value` to stat `statId`: whole-number stats read it as a whole
  // number, the others as a fractional one. A value that does not read that
  // way, or an id outside 0 to 10, adds nothing.
  void AddStat(int statId, std::string_view value);
  // Sets stat `statId` to `value` read the same way; a value that does not
  // read sets 0.
  void SetStat(int statId, std::string_view value);
  // Adds every entry of a StatsText (the walk of StatsText::ForEachEntry).
  void AddStatsText(std::string_view stats);

  static bool IsWholeNumberStat(int statId);

 private:
  int* WholeField(int statId);
  double* RealField(int statId);
};

}  // namespace gelbound
