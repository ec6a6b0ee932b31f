#pragma once

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace gelbound {

class ItemsControll;

// One cell of the inventory screen or one worn-equipment slot. A tap shows
// its piece in the detail view; each physics step its background takes the
// piece's rarity colour.
class ItemUI : public ComponentOf<ItemUI> {
 public:
  Ref<ItemsControll> itemsController;  // found by the tag "itemsController"
  bool isInv = true;                   // false for a worn-slot cell
  // The index into items (a piece cell) or resours (a resource cell), or
  // the slot 0 to 3 of a worn-slot cell.
  int id = 0;
  // The background, recoloured by rarity. Resource cells leave it unset:
  // their id is no index into items.
  Ref<Image> fon;

  void Awake() override;
  void FixedUpdate() override;
  void VisitRefs(RefVisitor& visit) override;

  void about();
  void aboutEq();

  static void RegisterOperations(OperationRegistry& registry);
};

}  // namespace gelbound
