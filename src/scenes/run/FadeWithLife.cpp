/*
 * Turns the life timer's progress into drawn size, linearly, and into opacity, by its square, so
 * the picture fades late: at progress 0.5 three quarters of its opacity remain.
 */
#include "scenes/run/FadeWithLife.h"

#include "platform/ui/SpriteRenderer.h"
#include "run/DestroyWithTimer.h"

namespace gelbound {

void FadeWithLife::Start() {
  if (sprite) opacity_ = sprite->color.a;
}

void FadeWithLife::Update() {
  if (!sprite || !life) return;
  const float progress = life->Progress();
  const float scale = 1.0f + growth * progress;
  sprite->squash = {scale, scale};
  sprite->color.a = opacity_ * (1.0f - progress * progress);
}

}  // namespace gelbound
