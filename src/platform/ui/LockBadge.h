#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

// On a button: shows `badge` (a lock and the price) while the button is
// not interactable, hides it once the button can be used.
class LockBadge : public ComponentOf<LockBadge> {
 public:
  ObjectRef badge;

  void Start() override { Follow(); }
  void Update() override { Follow(); }
  void VisitRefs(RefVisitor& visit) override { visit(badge); }

 private:
  void Follow();
};

}  // namespace gelbound
