#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class MovePlayer;

// Opens the pause panel when the game loses focus or goes to the
// background, and when Esc or P is pressed (which also closes it again),
// unless the run has ended and the death panel is up.
class PauseOnFocusLoss : public ComponentOf<PauseOnFocusLoss> {
 public:
  Ref<MovePlayer> player;
  ObjectRef pausePanel;
  ObjectRef deathPanel;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void VisitRefs(RefVisitor& visit) override { visit(player, pausePanel, deathPanel); }

  bool IsPaused() const;

 private:
  void SetPaused(bool paused);
  bool RunEnded() const;
};

}  // namespace gelbound
