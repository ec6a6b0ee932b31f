#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

class ArenaBot;
class Scene;

// The dungeon's autopilot: it walks (along the scene's navigation) to the
// next altar that has not ended, fights what it releases and whatever is
// left of it as the arena's autopilot fights (kiting, aiming, firing,
// potions, the special attack), picks up the bottles, goes on through the
// opened door, and at the exit presses the reward panel's button. After a
// death it takes the death panel's way back to the menu. In the test room
// it fights every enemy the spawner releases, then goes back to the menu.
class DungeonBot {
 public:
  explicit DungeonBot(ArenaBot& fighter) : fighter_(fighter) {}

  static bool Plays(const Scene& scene);
  // One frame of play; returns the buttons it tapped.
  int Act(Scene& scene, double now);

 private:
  int Tap(Scene& scene, const char* label, double now);
  void WalkTo(Scene& scene, Vector2 from, Vector2 goal);

  ArenaBot& fighter_;
  double nextTap_ = 0.0;
};

}  // namespace gelbound
