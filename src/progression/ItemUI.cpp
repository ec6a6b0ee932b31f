/*
 * Links one cell to the inventory controller: taps pass the cell's id on to it, and each physics
 * step asks it for the colour of the piece at that id. Without a controller the cell does nothing.
 */
#include "progression/ItemUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progression/ItemsControll.h"

namespace gelbound {

void ItemUI::Awake() {
  // A controller that is already set is kept; the tag search serves only cells without one.
  if (itemsController) return;
  if (GameObject* holder = GetScene().FindWithTag("itemsController")) {
    itemsController = holder->GetComponent<ItemsControll>();
  }
}

void ItemUI::VisitRefs(RefVisitor& visit) { visit(itemsController, fon); }

// Asking again each step keeps the colour right when a swap puts another piece at the same index.
void ItemUI::FixedUpdate() {
  if (!fon || !itemsController) return;
  // -1 names no piece and no colour: the background keeps what it has.
  const int colour = itemsController->isRare(isInv ? 1 : 0, id);
  if (colour >= 0) fon->color = itemsController->RareColor(colour);
}

void ItemUI::about() {
  if (itemsController) itemsController->GetTextStats(id);
}

void ItemUI::aboutEq() {
  if (itemsController) itemsController->GetTextStatsEq(id);
}

void ItemUI::RegisterOperations(OperationRegistry& registry) {
  registry.Class<ItemUI>("ItemUI").Op("about", &ItemUI::about).Op("aboutEq", &ItemUI::aboutEq);
}

}  // namespace gelbound
