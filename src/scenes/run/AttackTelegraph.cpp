/*
 * Compares a mob's attack timer with its period on each Update and restyles the aim marker from
 * the answer.
 */
#include "scenes/run/AttackTelegraph.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "run/MoveMob.h"

namespace gelbound {

bool AttackTelegraph::Warning() const {
  if (!mob) return false;
  const float timer = mob->Boss ? mob->BossAttackTimer() : mob->AttackTimer();
  const float left = mob->SpeedShoot - timer;
  // With a SpeedShoot of 1.7 the warning begins once the timer passes 1.3; a timer at zero gives
  // none.
  return std::isfinite(left) && timer > 0.0f && left < kWarningSeconds;
}

void AttackTelegraph::Update() {
  if (!marker) return;
  const bool warn = Warning();
  marker->color = warn ? warning : calm;
  const float scale = warn ? 1.6f : 1.0f;
  transform().localScale = {scale, scale, 1.0f};
}

}  // namespace gelbound
