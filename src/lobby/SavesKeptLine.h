#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Text;

// The Settings screen's word on whether this browser keeps the saves for
// good, and how to make it when it does not (the screen has it only where
// the device can tell). It follows the browser's answer, which comes late.
class SavesKeptLine : public ComponentOf<SavesKeptLine> {
 public:
  Ref<Text> text;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(text); }

  static std::string Line(bool kept);
};

}  // namespace gelbound
