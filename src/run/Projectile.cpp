/*
 * Launches, moves and ends projectiles: a stopping contact and an expired timer both go through
 * Destroy, which leaves OnDestroy as the one place that spawns the end effect. Subclasses supply
 * the flight test, the lifetime, what stops the shot and the effect.
 */
#include "run/Projectile.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "run/RunObjects.h"

namespace gelbound {

void Projectile::Start() {
  if (!Flies()) return;
  // Still a child, the shot would be carried along whenever the muzzle moves or turns.
  transform().SetParent(nullptr);
  runkit::PlaySound(ShotSound, SetPitch);
}

void Projectile::Update() {
  if (!Flies()) return;
  timer += Time::deltaTime;
  if (timer > Lifetime()) GetScene().Destroy(gameObject());
}

void Projectile::FixedUpdate() {
  if (Flies()) transform().Translate(transform().right() * (Time::deltaTime * SpeedMove));
}

void Projectile::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void Projectile::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void Projectile::Touch(const GameObject& other) {
  if (Flies() && StoppedBy(other)) GetScene().Destroy(gameObject());
}

void Projectile::OnDestroy() {
  if (Flies() && !GetScene().IsUnloading()) runkit::Spawn(GetScene(), EndEffect(), transform().position());
}

}  // namespace gelbound
