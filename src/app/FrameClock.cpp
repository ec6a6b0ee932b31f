#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace gelbound {

double FrameClock::Take(double measuredSeconds) {
  const double tick = 1.0 / kTicksPerSecond;
  const double owed = measuredSeconds + carry_;
  const double most = std::round(Engine::kMaxFrameSeconds * kTicksPerSecond);
  const double ticks = std::clamp(std::round(owed * kTicksPerSecond), 1.0, most);
  const double seconds = ticks / kTicksPerSecond;
  // A stall past the engine's cap is not caught up, and frames quicker than
  // a tick run ahead by no more than one.
  carry_ = ticks == most ? 0.0 : std::clamp(owed - seconds, -tick, tick);
  return seconds;
}

}  // namespace gelbound
