#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace gelbound {

class Altar;

// Tells the player, under "Dungeon: N", where the run stands: which altar
// is next, how many enemies the running one has sent, and when the way to
// the exit is open.
class AltarGuide : public ComponentOf<AltarGuide> {
 public:
  Ref<Text> text;
  // The altars in the order the way passes them.
  std::vector<Ref<Altar>> altars;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(text, altars); }

  static std::string Line(const std::vector<Ref<Altar>>& altars);
};

}  // namespace gelbound
