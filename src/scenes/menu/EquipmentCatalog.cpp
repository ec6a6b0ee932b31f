/*
 * Supplies names and picture ids as two lists indexed by equipment id, so entry n of both
 * describes the same piece.
 */
#include "scenes/menu/EquipmentCatalog.h"

namespace gelbound {

// The order is the id: "Runic Sword" is entry 14, a sword of rarity 14 mod 4 = 2. Keep kIds
// entries, as Pictures() counts by it.
const std::vector<std::string>& EquipmentCatalog::Names() {
  static const std::vector<std::string> names{
      "Leather Cap",   "Iron Helm",     "Knight's Helm",     "Crown of the Gel King",
      "Padded Vest",   "Chain Mail",    "Scale Armour",      "Aegis Plate",
      "Copper Amulet", "Silver Amulet", "Amulet of Fortune", "Eye of the Abyss",
      "Short Sword",   "Steel Blade",   "Runic Sword",       "Slimebane",
      "Hunting Bow",   "Longbow",       "Elven Bow",         "Stormstring",
      "Oak Staff",     "Crystal Staff", "Arcane Staff",      "Staff of the Void",
  };
  return names;
}

std::vector<std::string> EquipmentCatalog::Pictures() {
  std::vector<std::string> pictures;
  for (int id = 0; id < kIds; ++id) pictures.push_back("equipment/" + std::to_string(id));
  return pictures;
}

}  // namespace gelbound
