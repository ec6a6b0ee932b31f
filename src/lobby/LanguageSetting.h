#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Dropdown.h"

namespace gelbound {

// The Settings screen's Language choice: Auto, then each game language in
// GameLanguages' order. A new choice is kept on the device and spoken at
// once, so every shown text changes with the next frame.
class LanguageSetting : public ComponentOf<LanguageSetting> {
 public:
  Ref<Dropdown> list;  // set up with the scene

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(list); }

 private:
  int shown_ = 0;
};

}  // namespace gelbound
