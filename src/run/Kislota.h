#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace gelbound {

class Collider2D;
class Collision2D;
class GameObject;

// Enemy acid (tag "Kislota"): flies forward for up to five seconds, ends at
// a wall or a special attack ("MA_death") and leaves its splash. The player
// takes its damage and removes it (MovePlayer). A fake acid is a hazard that
// stays put: it never moves, never expires and leaves nothing.
// Scene sets: isFake, SpeedMove, ShotSound, SetPitch, KislotaDestroy, Debuf;
// Damage is written by the enemy that owns the template. A trigger collider
// on EnemyProjectile.
class Kislota : public ComponentOf<Kislota> {
 public:
  static constexpr float kLifetime = 5.0f;

  bool isFake = false;
  float SpeedMove = 10.0f;
  int Damage = 10;
  GameObject* ShotSound = nullptr;
  GameObject* KislotaDestroy = nullptr;  // effect template
  float SetPitch = 1.0f;
  std::uint8_t Debuf = 0;  // 0 none, else the debuff id given to the player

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
