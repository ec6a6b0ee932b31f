/*
 * Puts the shared static clock back to its fields' starting values.
 */
#include "platform/core/Time.h"

namespace gelbound {

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  fixedDeltaTime = 0.02f;
  timeScale = 1.0f;
  time = 0.0;
  unscaledTime = 0.0;
  frameCount = 0;
}

}  // namespace gelbound
