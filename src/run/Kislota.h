#pragma once

#include <cstdint>

#include "run/Projectile.h"

namespace gelbound {

class GameObject;

// Enemy acid (tag "Kislota"): flies forward for up to five seconds, ends at
// a wall or a special attack ("MA_death") and leaves its splash. The player
// takes its damage and removes it (MovePlayer). A fake acid is a hazard that
// stays put: it never moves, never expires and leaves nothing.
// Scene sets: isFake, SpeedMove, ShotSound, SetPitch, KislotaDestroy, Debuf;
// Damage is written by the enemy that owns the template. A trigger collider
// on EnemyProjectile.
class Kislota : public ComponentOf<Kislota, Projectile> {
 public:
  static constexpr float kLifetime = 5.0f;

  bool isFake = false;
  int Damage = 10;
  GameObject* KislotaDestroy = nullptr;  // effect template
  std::uint8_t Debuf = 0;                // 0 none, else the debuff id given to the player

 protected:
  bool Flies() const override { return !isFake; }
  float Lifetime() const override { return kLifetime; }
  bool StoppedBy(const GameObject& other) const override;
  const GameObject* EndEffect() const override { return KislotaDestroy; }
};

}  // namespace gelbound
