#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

// A player record carried by the menu scene. Nothing in the game reads or
// writes it; it keeps its scene-set texts.
class db_player : public ComponentOf<db_player> {
 public:
  std::string uid;
  std::string nick;
  std::string Element;
  std::string SelectedInventory = std::string(12, '0');
  std::string Inventory = std::string(72, '0');

  static void RegisterOperations(OperationRegistry& registry);
};

}  // namespace gelbound
