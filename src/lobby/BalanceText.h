#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Text;
class UIdataControll;

// The lobby's balance: the crystals kept on the device and the profile's
// coins, in one line that follows both whenever either changes. Before a
// profile has loaded there are no coins to tell, and the line stays empty.
// The scene sets text and profile.
class BalanceText : public ComponentOf<BalanceText> {
 public:
  Ref<Text> text;
  Ref<UIdataControll> profile;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(text, profile); }

  // "120 crystals, 3400 coins".
  static std::string Line(int crystals, int coins);
};

}  // namespace gelbound
