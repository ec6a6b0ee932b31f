/*
 * Moves the object along its own up direction at SpeedMove units per second.
 */
#include "run/MoveObject.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace gelbound {

void MoveObject::FixedUpdate() { transform().Translate(transform().up() * (Time::deltaTime * SpeedMove)); }

}  // namespace gelbound
