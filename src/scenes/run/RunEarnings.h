#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class MovePlayer;
class Text;

// What the run has earned, on the panels that end it: the death panel
// says what the run gave (its crystals, its experience over every life,
// the wave reached), the pause panel what leaving now would give (the
// crystals counted so far and those its experience since the last death
// turns into). Written while each panel is up. The scene sets player,
// deathLine and leaveLine.
class RunEarnings : public ComponentOf<RunEarnings> {
 public:
  Ref<MovePlayer> player;
  Ref<Text> deathLine;
  Ref<Text> leaveLine;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(player, deathLine, leaveLine); }

  // "Earned: 12 crystals, 3640 experience, wave 21": the earnings in the
  // place of "%1" in `lead` ("Earned: %1"), in the language spoken.
  static std::string Line(const std::string& lead, int crystals, int experience, int wave);

 private:
  int Wave() const;
};

}  // namespace gelbound
