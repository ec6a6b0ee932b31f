/*
 * Decides which tagged objects end the acid's flight: walls and special attacks.
 */
#include "run/Kislota.h"

#include "platform/core/GameObject.h"

namespace gelbound {

bool Kislota::StoppedBy(const GameObject& other) const {
  return other.CompareTag("Ground") || other.CompareTag("MA_death");
}

}  // namespace gelbound
