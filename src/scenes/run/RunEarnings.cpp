#include "scenes/run/RunEarnings.h"

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "run/MovePlayer.h"
#include "run/RunEnding.h"

namespace gelbound {

std::string RunEarnings::Line(const std::string& lead, int crystals, int experience, int wave) {
  return lead + std::to_string(crystals) + (crystals == 1 ? " crystal, " : " crystals, ") + std::to_string(experience) +
         " experience, wave " + std::to_string(wave);
}

int RunEarnings::Wave() const {
  const RunEnding* ending = GetScene().FindObjectOfType<RunEnding>(true);
  return ending ? ending->WavesPassed() : 0;
}

void RunEarnings::Update() {
  if (!player) return;
  if (deathLine && deathLine->gameObject()->activeInHierarchy())
    deathLine->text = Line("Earned: ", player->RunCrystals(), player->RunExp(), Wave());
  if (leaveLine && leaveLine->gameObject()->activeInHierarchy()) {
    leaveLine->text =
        Line("Leaving now: ", player->RunCrystals() + player->PendingCrystals(), player->RunExp(), Wave());
  }
}

}  // namespace gelbound
