/*
 * Plays a timed effect that can grow, turn and follow its parent, then is destroyed or left still.
 */
#include "run/MA_controll.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gelbound {

void MA_controll::Update() {
  if (timer < TargetTime) {
    const float dt = Time::deltaTime;
    // With isInfinity the timer stands still, so the effect never reaches its end.
    if (!isInfinity) timer += dt;
    if (isScale) {
      transform().localScale.x += dt * SpeedScale;
      transform().localScale.y += dt * SpeedScale;
    }
    if (isRotate) transform().Rotate(dt * Speed * 100.0f);
  } else if (isDestroy) {
    GetScene().Destroy(gameObject());
  }
}

void MA_controll::FixedUpdate() {
  if (!isChilder) return;
  if (const Transform* parent = transform().parent()) transform().SetPosition(parent->position() + _pos);
}

}  // namespace gelbound
