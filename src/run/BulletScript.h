#pragma once

#include "platform/core/Component.h"

namespace gelbound {

class Collider2D;
class Collision2D;
class GameObject;

// The player's projectile (tag "Magic"): flies forward, ends at a wall or
// after its lifetime, and leaves its effect wherever it ends. Enemies read
// its damage and crit and remove it when it hits (MoveMob).
// Scene sets: SpeedMove, Damage (rewritten by the in-run upgrades and the
// dungeon stats), CritChance, CritDamage, Luck, ShotSound, SetPitch,
// MagicDestroy, TargetDestroyTime; a trigger collider on PlayerProjectile.
class BulletScript : public ComponentOf<BulletScript> {
 public:
  float SpeedMove = 10.0f;
  double CritChance = 0.0;  // percent
  double CritDamage = 0.0;  // percent of the damage added on a crit
  double Luck = 0.0;        // carried for the dungeon's rewards, not used in damage
  int Damage = 10;
  GameObject* ShotSound = nullptr;  // sound template
  float SetPitch = 1.0f;
  GameObject* MagicDestroy = nullptr;  // effect template, may be empty
  float TargetDestroyTime = 2.0f;      // lifetime in seconds

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDestroy() override;

 private:
  void Touch(const GameObject& other);

  float timer = 0.0f;
};

}  // namespace gelbound
