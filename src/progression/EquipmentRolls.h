#pragma once

#include <string>

namespace gelbound {

// The random stats of equipment: the stats of a newly found piece and the
// growth of one stat when a piece is raised a level. Shared by the menu's
// inventory and the dungeon exit, which both make new pieces.
class EquipmentRolls {
 public:
  // A fresh StatsText for equipment id `id` (0 to 23): rarity id mod 4 + 1
  // entries chosen by the slot group, values drawn anew, whole values
  // without a decimal part, real values with `decimalSeparator`. Any other
  // id gives the fixed text "stID:PARAMw;;".
  static std::string GenerateStat(int id, char decimalSeparator);

  // The value of stat `idStat` one equipment level up: `param` plus the
  // stat's random increment, in the general number format. An id outside
  // 0 to 10 gives "0".
  static std::string UpgradeStat(int idStat, double param, char decimalSeparator);
};

}  // namespace gelbound
