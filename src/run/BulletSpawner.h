#pragma once

#include "platform/core/Component.h"

namespace gelbound {

class Collider2D;
class Collision2D;
class GameObject;

// An enemy's shot that hatches: it flies forward and, after one second or
// at the first wall, turns into one enemy made from `Mob`.
// Scene sets: SpeedMove, Mob, ShotSound, SetPitch; a trigger collider on
// EnemyProjectile.
class BulletSpawner : public ComponentOf<BulletSpawner> {
 public:
  static constexpr float kHatchSeconds = 1.0f;

  float SpeedMove = 5.0f;
  GameObject* Mob = nullptr;  // enemy template
  GameObject* ShotSound = nullptr;
  float SetPitch = 1.0f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void Touch(const GameObject& other);
  void Hatch();

  float timer = 0.0f;
};

}  // namespace gelbound
