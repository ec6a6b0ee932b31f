#pragma once

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "profile/ProfileInventory.h"

namespace gelbound {

// The menu's inventory controller. Holds the worn pieces, the inventory and
// the resources, which DataControll fills before switching it on; the scene
// sets it up switched off.
class ItemsControll : public ComponentOf<ItemsControll>, public ProfileInventory {
 public:
  static void RegisterOperations(OperationRegistry& registry);
};

}  // namespace gelbound
