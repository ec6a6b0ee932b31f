#pragma once

#include <optional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace gelbound {

// Writes a bar's value and maximum as whole numbers ("187 / 250") into a
// text whenever either whole number changes, so the HUD's bars read as
// numbers too.
class BarLabel : public ComponentOf<BarLabel> {
 public:
  Ref<Slider> bar;
  Ref<Text> text;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(bar, text); }

 private:
  std::optional<std::pair<long, long>> shown_;
};

}  // namespace gelbound
