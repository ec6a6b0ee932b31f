/*
 * Fills and empties the possessions holder: pieces are appended, while resources merge into one
 * stack per id.
 */
#include "profile/ProfileInventory.h"

#include "profile/SaturatingInt.h"

namespace gelbound {

void ProfileInventory::AddEquipmentToInv(std::shared_ptr<Equipment> equipment) {
  if (equipment) items.push_back(std::move(equipment));
}

void ProfileInventory::AddResoursToInv(std::shared_ptr<Item> item) {
  if (!item) return;
  for (const std::shared_ptr<Item>& stack : resours) {
    if (stack && stack->id == item->id) {
      // The listed record is raised in place: counts 3 and 4 leave one stack of 7.
      stack->count = SaturatingAdd(stack->count, item->count);
      return;
    }
  }
  resours.push_back(std::move(item));
}

void ProfileInventory::ResetProfile() {
  equipments = {};
  items.clear();
  resours.clear();
}

}  // namespace gelbound
