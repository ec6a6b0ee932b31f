#pragma once

#include "run/RunEnding.h"

namespace gelbound {

class GameManager;

// How an arena run ends, on "GameController" beside the wave director: a
// death writes the run's statistics on the death panel and brings up the
// interstitial as the player's advert counter picks; restart and leave turn
// the experience since the last death into crystals (leave posts it to the
// leaderboard too) and load the arena again or the menu. The headless
// summary reports the waves, the experience of every life, the kills and the
// crystals. An arena run never ends but by the player's choice: the death
// panel's continue brings the player back.
class ArenaEnding : public ComponentOf<ArenaEnding, RunEnding> {
 public:
  bool Ended() const override { return false; }
  void Fell(MovePlayer& player) override;
  bool AdvertAtEveryDeath() const override { return false; }
  int WavesPassed() const override;
  void Restart(MovePlayer& player) override;
  void Leave(MovePlayer& player) override;
  void MarkDrop(int /*numberMob*/) override {}
  void Report(const MovePlayer& player) override;

 private:
  const GameManager* Director() const;
};

}  // namespace gelbound
