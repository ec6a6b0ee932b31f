#pragma once

#include <random>

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;
class MovePlayer;
class Scene;
class UpgradeControll;

// The arena's autopilot, as a decent player plays a run: it keeps away
// from the nearest enemies and steps out of the path of acid, walks to
// potions when nothing presses, aims the aim stick at the nearest enemy
// (leading it), holds fire, buys the cheapest upgrade it can afford with
// the number keys, drinks potions when they take effect, uses the special
// attack when the bar is full, resumes a paused run, and after a death
// continues once (when an advert can be watched) or leaves. Where to walk
// and aim it decides again five times a second, as a quick player does.
class ArenaBot {
 public:
  explicit ArenaBot(std::mt19937_64& rng) : rng_(rng) {}

  // Whether `scene` is a run the autopilot plays.
  static bool Plays(const Scene& scene);
  // One frame of play; returns the buttons it tapped.
  int Act(Scene& scene, double now);
  // The player walked along `way` (unit length, or zero to stand): the
  // keyboard's axes and every shown move stick.
  static void Walk(Scene& scene, Vector2 way);
  // The room it keeps to the middle of (the arena: the origin, 9 units).
  void SetRoom(Vector2 centre, float radius) {
    roomCentre_ = centre;
    roomRadius_ = radius;
  }

 private:
  Vector2 Steer(const Scene& scene, Vector2 at) const;
  Vector2 Aim(const Scene& scene, const MovePlayer& player, Vector2 at) const;
  // Where to walk and aim until it looks again.
  void Look(const Scene& scene, const MovePlayer& player);
  void BuyUpgrade(const UpgradeControll& upgrades, const MovePlayer& player);
  int UseItems(Scene& scene, const MovePlayer& player);
  int AfterDeath(Scene& scene);

  std::mt19937_64& rng_;
  double nextUpgrade_ = 0.0;
  double nextItem_ = 0.0;
  double nextDeathTap_ = 0.0;
  bool continued_ = false;
  Vector2 strafe_{1.0f, 0.0f};
  Vector2 roomCentre_;
  float roomRadius_ = 9.0f;
  double nextStrafeTurn_ = 0.0;
  double nextLook_ = 0.0;
  Vector2 move_;
  Vector2 aim_{1.0f, 0.0f};
};

}  // namespace gelbound
