/*
 * Shows the badge exactly while the button is not interactable, checked at start and on every
 * update.
 */
#include "platform/ui/LockBadge.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace gelbound {

void LockBadge::Follow() {
  const Button* button = GetComponent<Button>();
  GameObject* shown = badge.get();
  if (!button || !shown) return;
  const bool locked = !button->interactable;
  // Calls SetActive only on a change.
  if (shown->activeSelf() != locked) shown->SetActive(locked);
}

}  // namespace gelbound
