#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

// Keeps `target` out of sight while any of `panels` is up (the pause and
// death panels over the upgrade panel), and brings it back when the last
// of them goes if it was shown before. Sits on an object that stays
// active (the HUD's canvas). The scene sets target and panels.
class HiddenUnderPanels : public ComponentOf<HiddenUnderPanels> {
 public:
  ObjectRef target;
  std::vector<ObjectRef> panels;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(target, panels); }

 private:
  bool hidden_ = false;  // this hid the target, and shows it again
};

}  // namespace gelbound
