#pragma once

#include <cstdint>
#include <random>

#include "app/ArenaBot.h"
#include "app/DungeonBot.h"
#include "render/UiInput.h"

namespace gelbound {

class Engine;

// An autopilot that plays whatever scene is on. A run it plays as a
// decent player would (ArenaBot); elsewhere it behaves as a restless player
// would: it walks and aims the joysticks (and the keyboard axes), holds
// fire, fills empty text boxes with a name, and now and then taps a button
// a finger could reach (shown and not covered). It leaves alone buttons that
// would end the session or leave the game (quit, links). It draws from its
// own random source so the game's draws stay those of the seed.
class Bot {
 public:
  explicit Bot(std::uint64_t seed) : rng_(seed), arena_(rng_), dungeon_(arena_) {}

  // Called before each frame.
  void Act(Engine& engine, double now);
  int ButtonsPressed() const { return pressed_; }

 private:
  float Uniform(float a, float b);

  std::mt19937_64 rng_;
  UiInput reach_;  // which buttons a tap could reach
  ArenaBot arena_;
  DungeonBot dungeon_;  // plays the dungeon with arena_ as its fighter
  double nextTap_ = 0.5;
  double nextTurn_ = 0.0;
  int pressed_ = 0;
};

}  // namespace gelbound
