#include "profile/ProfileInventory.h"

#include <limits>

namespace gelbound {

namespace {

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace

void ProfileInventory::AddEquipmentToInv(std::shared_ptr<Equipment> equipment) {
  if (equipment) items.push_back(std::move(equipment));
}

void ProfileInventory::AddResoursToInv(std::shared_ptr<Item> item) {
  if (!item) return;
  for (const std::shared_ptr<Item>& stack : resours) {
    if (stack && stack->id == item->id) {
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
