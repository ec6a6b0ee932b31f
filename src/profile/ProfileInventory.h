#pragma once

#include <array>
#include <memory>
#include <vector>

#include "profile/Equipment.h"
#include "profile/Item.h"
#include "profile/ProfileProgress.h"

namespace gelbound {

inline constexpr int kSlotCount = 4;  // slot 3 is the weapon
inline constexpr int kWeaponSlot = 3;

// The possessions part of a profile, as ItemsControll holds it. Records are
// shared: a piece moves between the inventory and a worn slot by reference,
// and the upgrade panel keeps a reference to the piece it raises, so every
// holder sees the same record. No two places hold the same record.
struct ProfileInventory {
  // Per class, four worn slots; a cell is empty (no record) until a load
  // puts a record, possibly an empty piece, into it.
  std::array<std::array<std::shared_ptr<Equipment>, kSlotCount>, kClassCount> equipments{};
  // The inventory in arrival order. A discarded piece stays in place with id
  // -1, so that every other piece keeps its index.
  std::vector<std::shared_ptr<Equipment>> items;
  // The resource stock, one stack per id; a stack at count 0 stays listed.
  std::vector<std::shared_ptr<Item>> resours;

  // Appends a piece at the end of the inventory.
  void AddEquipmentToInv(std::shared_ptr<Equipment> equipment);
  // Adds a stack to the one of the same id, or appends it when there is none.
  // A sum beyond the 32-bit range stops at its end rather than wrapping.
  void AddResoursToInv(std::shared_ptr<Item> item);

  // Back to the state before any load: empty cells, no items, no resources.
  void ResetProfile();
};

}  // namespace gelbound
