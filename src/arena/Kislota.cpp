/*
 * Flies one acid shot from its launch to its splash. Start detaches it and plays the shot sound,
 * FixedUpdate moves it, and either the timer in Update or a hit in Touch destroys it, which leads
 * to OnDestroy.
 */
#include "arena/Kislota.h"

#include "arena/ArenaObjects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace gelbound {

void Kislota::Start() {
  if (isFake) return;
  // Detached, the shot no longer moves or turns with the object it was spawned under.
  transform().SetParent(nullptr);
  arena::SpawnSound(GetScene(), ShotSound, SetPitch, transform().position(), transform().rotation());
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
  // Unloading destroys objects too, and a splash must not be spawned into a scene that is closing.
  if (isFake || GetScene().IsUnloading()) return;
  arena::Spawn(GetScene(), KislotaDestroy, transform().position());
}

}  // namespace gelbound
