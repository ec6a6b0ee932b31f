#include "run/Kislota.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "run/RunObjects.h"

namespace gelbound {

void Kislota::Start() {
  if (isFake) return;
  transform().SetParent(nullptr);
  runkit::SpawnSound(GetScene(), ShotSound, SetPitch, transform().position(), transform().rotation());
}

void Kislota::Update() {
  if (isFake) return;
  timer += Time::deltaTime;
  if (timer > kLifetime) GetScene().Destroy(gameObject());
}

void Kislota::FixedUpdate() {
  if (isFake) return;
  transform().Translate(transform().right() * (Time::deltaTime * SpeedMove));
}

void Kislota::OnCollisionEnter2D(const Collision2D& collision) { Touch(*collision.gameObject); }

void Kislota::OnTriggerEnter2D(Collider2D& other) { Touch(*other.gameObject()); }

void Kislota::Touch(const GameObject& other) {
  if (isFake) return;
  if (other.CompareTag("Ground") || other.CompareTag("MA_death")) GetScene().Destroy(gameObject());
}

void Kislota::OnDestroy() {
  if (isFake || GetScene().IsUnloading()) return;
  runkit::Spawn(GetScene(), KislotaDestroy, transform().position());
}

}  // namespace gelbound
