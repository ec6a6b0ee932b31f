#pragma once

#include "platform/core/Component.h"

namespace gelbound {

class MovePlayer;

// How a run ends, as the run the player is in has it. Each run's scene puts
// one on an object of its own (the arena's on "GameController", the
// dungeon's on its exit), and the run's components hand it every ending:
// the player its death, restart and leave, a falling enemy its drop, so the
// player's code is the same in both runs. A run ends once: after one ending
// has been decided, the others find the run over and change nothing.
class RunEnding : public Component {
 public:
  // Whether the run has already ended (the dungeon's exit reached, the
  // dungeon's death taken): a death then is none, and shows and pays nothing.
  virtual bool Ended() const = 0;
  // The player has fallen: the run's own part of the death, before the
  // death panel shows (the arena's statistics, the dungeon's end).
  virtual void Fell(MovePlayer& player) = 0;
  // Whether every death brings up the interstitial advert, rather than only
  // those the player's advert counter picks.
  virtual bool AdvertAtEveryDeath() const = 0;
  // The waves the run has passed, as the death's event reports them.
  virtual int WavesPassed() const = 0;
  // The pause and death panels' restart and leave.
  virtual void Restart(MovePlayer& player) = 0;
  virtual void Leave(MovePlayer& player) = 0;
  // An enemy of kind `numberMob` has fallen: what it leaves to the run's rewards.
  virtual void MarkDrop(int numberMob) = 0;
  // The run's figures for the headless summary, after each change of the player's.
  virtual void Report(const MovePlayer& player) = 0;
};

}  // namespace gelbound
