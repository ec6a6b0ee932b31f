#pragma once

#include "run/Projectile.h"

namespace gelbound {

class GameObject;

// The player's projectile (tag "Magic"): flies forward, ends at a wall or
// after its lifetime, and leaves its effect wherever it ends. Enemies read
// its damage and crit and remove it when it hits (MoveMob).
// Scene sets: SpeedMove, Damage (rewritten by the in-run upgrades and the
// dungeon stats), CritChance, CritDamage, Luck, ShotSound, SetPitch,
// MagicDestroy, TargetDestroyTime; a trigger collider on PlayerProjectile.
class BulletScript : public ComponentOf<BulletScript, Projectile> {
 public:
  double CritChance = 0.0;  // percent
  double CritDamage = 0.0;  // percent of the damage added on a crit
  double Luck = 0.0;        // carried for the dungeon's rewards, not used in damage
  int Damage = 10;
  GameObject* MagicDestroy = nullptr;  // effect template, may be empty
  float TargetDestroyTime = 2.0f;      // lifetime in seconds

 protected:
  float Lifetime() const override { return TargetDestroyTime; }
  bool StoppedBy(const GameObject& other) const override;
  const GameObject* EndEffect() const override { return MagicDestroy; }
};

}  // namespace gelbound
