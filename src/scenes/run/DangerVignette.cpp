/*
 * Sets the image's opacity on each Update to the stronger of two sources: a steady one from the
 * share of health left, and a decaying pulse started by a loss of health.
 */
#include "scenes/run/DangerVignette.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "profile/ComfortOptions.h"
#include "run/MovePlayer.h"

namespace gelbound {

float DangerVignette::LowHealthOpacity(int health, int maxHealth) {
  if (maxHealth <= 0) return 0.0f;
  const float share = std::max(0, health) / static_cast<float>(maxHealth);
  // At 50 of 300 health the share is 1/6, half of kFromShare, which gives 0.5 * 0.85 = 0.425.
  return std::clamp((kFromShare - share) / kFromShare, 0.0f, 1.0f) * kDeepest;
}

void DangerVignette::Start() {
  flashes_ = !ComfortOptions::Read(GetScene().Prefs(), GetEngine().GetSettings()).reducedFlashes;
}

void DangerVignette::Update() {
  if (!player || !image) return;
  // health_ is -1 until the first Update, so the starting health does not count as a hurt.
  if (flashes_ && health_ >= 0 && player->Health < health_) pulse_ = kPulse;
  health_ = player->Health;
  pulse_ = std::max(0.0f, pulse_ - Time::unscaledDeltaTime * kPulse / kPulseSeconds);
  image->color.a = std::max(LowHealthOpacity(player->Health, player->MaxHealth), pulse_);
}

}  // namespace gelbound
