#include "run/BulletScript.h"

#include "platform/core/GameObject.h"

namespace gelbound {

bool BulletScript::StoppedBy(const GameObject& other) const { return other.CompareTag("Ground"); }

}  // namespace gelbound
