/*
 * Ages its object by frame time and hands it to the pool once past its lifetime.
 */
#include "run/DestroyWithTimer.h"

#include <algorithm>

#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gelbound {

float DestroyWithTimer::Progress() const {
  // A lifetime of zero or less counts as finished, which avoids dividing by zero.
  return TargetTime > 0.0f ? std::clamp(Timer / TargetTime, 0.0f, 1.0f) : 1.0f;
}

void DestroyWithTimer::Update() {
  Timer += Time::deltaTime;
  if (Timer > TargetTime) GetScene().Service<ObjectPool>().GiveBack(gameObject());
}

}  // namespace gelbound
