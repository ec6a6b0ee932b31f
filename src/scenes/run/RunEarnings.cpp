/*
 * Rewrites the two earnings lines from the player's counters on each Update, each only while its
 * own panel is active, so the scene search in Wave is skipped during play.
 */
#include "scenes/run/RunEarnings.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Text.h"
#include "run/MovePlayer.h"
#include "run/RunEnding.h"

namespace gelbound {

// Fills the templates from the inside out: the crystal count, then the list of earnings, then the
// lead. A negative crystal count becomes 0 first, because the cast to unsigned would turn it into
// a huge number.
std::string RunEarnings::Line(const std::string& lead, int crystals, int experience, int wave) {
  return Placed(lead, {Placed(Tr("%1, %2 experience, wave %3"),
                              {Counted("%1 crystal", "%1 crystals", static_cast<unsigned long>(std::max(crystals, 0))),
                               std::to_string(experience), std::to_string(wave)})});
}

int RunEarnings::Wave() const {
  const RunEnding* ending = GetScene().FindObjectOfType<RunEnding>(true);
  return ending ? ending->WavesPassed() : 0;
}

void RunEarnings::Update() {
  if (!player) return;
  if (deathLine && deathLine->gameObject()->activeInHierarchy())
    deathLine->text = Line(Tr("Earned: %1"), player->RunCrystals(), player->RunExp(), Wave());
  // Pending crystals are added on this line only; the death line shows RunCrystals alone.
  if (leaveLine && leaveLine->gameObject()->activeInHierarchy()) {
    leaveLine->text =
        Line(Tr("Leaving now: %1"), player->RunCrystals() + player->PendingCrystals(), player->RunExp(), Wave());
  }
}

}  // namespace gelbound
