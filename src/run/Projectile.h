#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Collider2D;
class Collision2D;
class GameObject;

// What the player's shots and the enemies' acid share: launched free of the
// muzzle they were made under with their sound, they fly forward, end when
// they meet what stops them or outlive their lifetime, and leave their
// effect where they end (not when the scene goes, which is no end a player
// sees). A projectile that does not fly (a hazard that stays put) does none
// of it.
class Projectile : public Component {
 public:
  float SpeedMove = 10.0f;
  GameObject* ShotSound = nullptr;  // sound template
  float SetPitch = 1.0f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDestroy() override;

 protected:
  virtual bool Flies() const { return true; }
  virtual float Lifetime() const = 0;
  virtual bool StoppedBy(const GameObject& other) const = 0;
  virtual const GameObject* EndEffect() const = 0;

 private:
  void Touch(const GameObject& other);

  float timer = 0.0f;
};

}  // namespace gelbound
