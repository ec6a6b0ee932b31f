/*
 * Ends the hatching shot's flight at objects tagged "Ground".
 */
#include "run/BulletSpawner.h"

#include "platform/core/GameObject.h"

namespace gelbound {

bool BulletSpawner::StoppedBy(const GameObject& other) const { return other.CompareTag("Ground"); }

}  // namespace gelbound
