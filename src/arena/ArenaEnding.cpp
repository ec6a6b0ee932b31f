/*
 * Closes an arena run from counters kept in two places: the wave on the GameManager beside it, and
 * the rest on the player handed in. Restart and Leave follow the same path: award the crystals,
 * set the clock to normal speed, emit an event, fill the summary, then ask for the next scene.
 * Nothing is stored here between calls.
 */
#include "arena/ArenaEnding.h"

#include <nlohmann/json.hpp>
#include <string>

#include "arena/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "run/MovePlayer.h"
#include "run/RunObjects.h"

namespace gelbound {

const GameManager* ArenaEnding::Director() const { return GetComponent<GameManager>(); }

int ArenaEnding::WavesPassed() const {
  const GameManager* director = Director();
  // Wave is the number of the wave still to come, so a Wave of 8 means seven were released.
  return director ? director->Wave - 1 : 0;
}

void ArenaEnding::Fell(MovePlayer& player) {
  Text* text = runkit::Entry(player.StatisticText, player.ID_Platform);
  if (!text) return;
  text->text = Placed(Tr("Statistics\n\nWaves passed: %1\nTotal Experience: %2\nMob kill: %3\nKill bosses: %4"),
                      {std::to_string(WavesPassed()), std::to_string(player.countExp),
                       std::to_string(player.countKillsMobs), std::to_string(player.countKillsBosses)});
}

void ArenaEnding::Restart(MovePlayer& player) {
  // Read before AwardCrystals, so the event carries the count as it stood before the award.
  const int convertedExp = player.countExp;
  const int crystals = player.AwardCrystals();
  Time::timeScale = 1.0f;
  GetEngine().Events().Emit("respawn", {{"countExp", convertedExp}, {"crystals", crystals}});
  Report(player);
  SceneManager::LoadScene("Game");
}

void ArenaEnding::Leave(MovePlayer& player) {
  const int convertedExp = player.countExp;
  const int crystals = player.AwardCrystals();
  player.AddTotalExpToLeaderBoard();
  Time::timeScale = 1.0f;
  GetEngine().Events().Emit("leave", {{"countExp", convertedExp}, {"crystals", crystals}});
  Report(player);
  SceneManager::LoadScene("menu");
}

void ArenaEnding::Report(const MovePlayer& player) {
  RunSummary& summary = GetEngine().Summary();
  summary.Set("wave", WavesPassed());
  summary.Set("exp", player.RunExp());
  summary.Set("kills", player.countKillsMobs);
  summary.Set("bosses", player.countKillsBosses);
  summary.Set("crystals", player.RunCrystals());
}

}  // namespace gelbound
