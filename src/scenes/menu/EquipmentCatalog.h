#pragma once

#include <string>
#include <vector>

namespace gelbound {

// What the 24 equipment ids are called and look like. Slot by id: 0-3
// helmets, 4-7 armour, 8-11 amulets, then the weapons: 12-15 the
// Swordsman's swords, 16-19 the Archer's bows, 20-23 the Mage's staffs;
// rarity = id mod 4, from common to legendary.
struct EquipmentCatalog {
  static constexpr int kIds = 24;

  static const std::vector<std::string>& Names();
  // Picture ids "equipment/0" to "equipment/23".
  static std::vector<std::string> Pictures();
};

}  // namespace gelbound
