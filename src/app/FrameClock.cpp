#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace gelbound {

double FrameClock::Take(double measuredSeconds) {
  const double tick = 1.0 / kTicksPerSecond;
  const double owed = measuredSeconds + carry_;
  // A stall past the engine's cap is not caught up, and carries nothing over.
  const double most = std::round(Engine::kMaxFrameSeconds * kTicksPerSecond);
  const double ticks = std::clamp(std::round(owed * kTicksPerSecond), 1.0, most);
  const double seconds = ticks / kTicksPerSecond;
  carry_ = std::clamp(owed - seconds, -tick, tick);
  return seconds;
}

}  // namespace gelbound
