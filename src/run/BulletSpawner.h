#pragma once

#include "run/Projectile.h"

namespace gelbound {

class GameObject;

// An enemy's shot that hatches: it flies forward and, after one second or
// at the first wall, turns into one enemy made from `Mob`.
// Scene sets: SpeedMove, Mob, ShotSound, SetPitch; a trigger collider on
// EnemyProjectile.
class BulletSpawner : public ComponentOf<BulletSpawner, Projectile> {
 public:
  static constexpr float kHatchSeconds = 1.0f;
  static constexpr float kSpeed = 5.0f;

  BulletSpawner() { SpeedMove = kSpeed; }

  GameObject* Mob = nullptr;  // enemy template

 protected:
  float Lifetime() const override { return kHatchSeconds; }
  bool StoppedBy(const GameObject& other) const override;
  // What it hatches into is left where it ends, as another shot's effect.
  const GameObject* EndEffect() const override { return Mob; }
};

}  // namespace gelbound
