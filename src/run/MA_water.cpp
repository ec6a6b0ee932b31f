/*
 * Turns the attack every frame and, every physics step, puts it back at its parent's position plus
 * _pos.
 */
#include "run/MA_water.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace gelbound {

void MA_water::Update() { transform().Rotate(Time::deltaTime * Speed * 100.0f); }

void MA_water::FixedUpdate() {
  if (const Transform* parent = transform().parent()) transform().SetPosition(parent->position() + _pos);
}

}  // namespace gelbound
