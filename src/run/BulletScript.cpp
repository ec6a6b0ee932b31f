#include "run/BulletScript.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "run/RunObjects.h"

namespace gelbound {

void BulletScript::Start() {
  transform().SetParent(nullptr);
  runkit::SpawnSound(GetScene(), ShotSound, SetPitch, transform().position(), Rotation::Identity());
}

void BulletScript::Update() {
  timer += Time::deltaTime;
  if (timer > TargetDestroyTime) GetScene().Destroy(gameObject());
}

void BulletScript::FixedUpdate() { transform().Translate(transform().right() * (Time::deltaTime * SpeedMove)); }

void BulletScript::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void BulletScript::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void BulletScript::Touch(const GameObject& other) {
  if (other.CompareTag("Ground")) GetScene().Destroy(gameObject());
}

void BulletScript::OnDestroy() {
  // The scene going is no end a player sees: no effect then.
  if (!GetScene().IsUnloading()) runkit::Spawn(GetScene(), MagicDestroy, transform().position());
}

}  // namespace gelbound
