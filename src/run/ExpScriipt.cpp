/*
 * Steers a pickup towards the player each physics step and, on touch, pays its experience through
 * MovePlayer, emits an event and destroys itself.
 */
#include "run/ExpScriipt.h"

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "run/MovePlayer.h"
#include "run/RunObjects.h"

namespace gelbound {

void ExpScriipt::Start() { Player = GetScene().FindWithTag("Player"); }

void ExpScriipt::FixedUpdate() {
  if (!Player) return;
  const Vector2 here = transform().position().xy();
  // Normalizing keeps the speed the same at any distance.
  const Vector2 towards = (Player->transform.position().xy() - here).Normalized();
  transform().Translate(towards * (Speed * Time::deltaTime));
}

void ExpScriipt::OnTriggerEnter2D(Collider2D& other) {
  GameObject& touched = *other.gameObject();
  // The destroyed check keeps two contacts in one step from paying twice.
  if (!touched.CompareTag("Player") || gameObject()->IsDestroyed()) return;
  runkit::PlaySound(ShotSound);
  if (auto* player = touched.GetComponent<MovePlayer>()) player->CollectExp(kExp);
  GetEngine().Events().Emit("pickup", {{"exp", kExp}});
  GetScene().Destroy(gameObject());
}

}  // namespace gelbound
