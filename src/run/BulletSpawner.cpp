#include "run/BulletSpawner.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "run/RunObjects.h"

namespace gelbound {

void BulletSpawner::Start() {
  runkit::SpawnSound(GetScene(), ShotSound, SetPitch, transform().position(), transform().rotation());
}

void BulletSpawner::Update() {
  timer += Time::deltaTime;
  if (timer > kHatchSeconds) Hatch();
}

void BulletSpawner::FixedUpdate() { transform().Translate(transform().right() * (Time::deltaTime * SpeedMove)); }

void BulletSpawner::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void BulletSpawner::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void BulletSpawner::Touch(const GameObject& other) {
  if (other.CompareTag("Ground")) Hatch();
}

void BulletSpawner::Hatch() {
  // A wall and the timer in the same frame make one enemy, not two.
  if (gameObject()->IsDestroyed()) return;
  runkit::Spawn(GetScene(), Mob, transform().position());
  GetScene().Destroy(gameObject());
}

}  // namespace gelbound
