/*
 * Supplies names and picture ids indexed by equipment id, so entry 13 of Names, "Steel Blade",
 * belongs to "equipment/13".
 */
#include "scenes/menu/EquipmentCatalog.h"

#include "platform/core/Translation.h"

namespace gelbound {

const std::vector<std::string>& EquipmentCatalog::Names() {
  // Moving a name gives it to another piece. The list is built on the first call and kept, so the
  // returned reference stays valid for later callers.
  static const std::vector<std::string> names{
      N_("Leather Cap"),   N_("Iron Helm"),     N_("Knight's Helm"),     N_("Crown of the Gel King"),
      N_("Padded Vest"),   N_("Chain Mail"),    N_("Scale Armour"),      N_("Aegis Plate"),
      N_("Copper Amulet"), N_("Silver Amulet"), N_("Amulet of Fortune"), N_("Eye of the Abyss"),
      N_("Short Sword"),   N_("Steel Blade"),   N_("Runic Sword"),       N_("Slimebane"),
      N_("Hunting Bow"),   N_("Longbow"),       N_("Elven Bow"),         N_("Stormstring"),
      N_("Oak Staff"),     N_("Crystal Staff"), N_("Arcane Staff"),      N_("Staff of the Void"),
  };
  return names;
}

std::vector<std::string> EquipmentCatalog::Pictures() {
  std::vector<std::string> pictures;
  for (int id = 0; id < kIds; ++id) pictures.push_back("equipment/" + std::to_string(id));
  return pictures;
}

}  // namespace gelbound
