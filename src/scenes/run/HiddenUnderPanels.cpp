/*
 * Polls the covering panels and switches the target off and on to match.
 */
#include "scenes/run/HiddenUnderPanels.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace gelbound {

void HiddenUnderPanels::Update() {
  if (!target) return;
  const bool covered =
      std::any_of(panels.begin(), panels.end(), [](const ObjectRef& p) { return p && p->activeInHierarchy(); });
  // hidden_ is set only if the target was active itself, so one that was already closed is not
  // opened when the panels go.
  if (covered && target->activeSelf()) {
    target->SetActive(false);
    hidden_ = true;
  } else if (!covered && hidden_) {
    target->SetActive(true);
    hidden_ = false;
  }
}

}  // namespace gelbound
