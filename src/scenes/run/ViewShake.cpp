/*
 * Each frame compares the player's and the living bosses' health with the last readings, turns a
 * drop into a kick, lets the kick fade and writes the resulting offset to the camera. Start picks
 * the strength that scales each kick. The health readings are kept up even when the strength is
 * zero.
 */
#include "scenes/run/ViewShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "profile/ComfortOptions.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/run/BossBars.h"

namespace gelbound {

Vector2 ViewShake::Offset(float kick, double phase) {
  // Two unrelated frequencies: a tremble, not a sway.
  const auto x = static_cast<float>(std::sin(phase * 71.0));
  const auto y = static_cast<float>(std::cos(phase * 53.0));
  // Each axis stays within 1, so the pair is at most 1.4142 long; 0.7071 brings that back to kick.
  return Vector2{x, y} * (kick * 0.7071f);
}

void ViewShake::Start() {
  switch (ComfortOptions::Read(GetScene().Prefs(), GetEngine().GetSettings()).shake) {
    case ComfortOptions::Shake::Off: strength_ = 0.0f; break;
    case ComfortOptions::Shake::Low: strength_ = kLowShare; break;
    case ComfortOptions::Shake::Full: strength_ = 1.0f; break;
  }
}

bool ViewShake::PlayerHurt() {
  if (!player) return false;
  // -1 means no reading yet, so the first frame is never a hurt.
  const bool hurt = playerHealth_ >= 0 && player->Health < playerHealth_;
  playerHealth_ = player->Health;
  return hurt;
}

bool ViewShake::BossHit() {
  const std::vector<MoveMob*> bosses = BossBars::LivingBosses(GetScene());
  long health = 0;
  for (const MoveMob* boss : bosses) health += boss->Health;
  const int count = static_cast<int>(bosses.size());
  // A boss that came or went is no hit; the same bosses with less health are.
  const bool hit = count == bossCount_ && health < bossHealth_;
  bossCount_ = count;
  bossHealth_ = health;
  return hit;
}

void ViewShake::Update() {
  if (!camera) return;
  const bool hurt = PlayerHurt();
  const bool bossHit = BossHit();
  if (strength_ <= 0.0f) return;
  // The larger kick wins, so hits close together do not add up.
  if (hurt) kick_ = std::max(kick_, kHurtKick * strength_);
  if (bossHit) kick_ = std::max(kick_, kBossHitKick * strength_);
  const float dt = Time::unscaledDeltaTime;
  // The fade is 0.16 / 0.2 = 0.8 units a second, so a boss's 0.07 is gone in about 0.09 seconds.
  kick_ = std::max(0.0f, kick_ - dt * kHurtKick / kSettleSeconds);
  phase_ += dt;
  camera->shake = Offset(kick_, phase_);
}

}  // namespace gelbound
