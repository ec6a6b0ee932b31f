#include "platform/engine/FixedStepTimer.h"

#include <cmath>

namespace gelbound {

int FixedStepTimer::Advance(double seconds, double stepSeconds) {
  if (stepSeconds <= 0.0) return 0;
  accumulator_ += seconds;
  // A hair of tolerance, so 50 frames of 0.02 s give 50 steps despite rounding.
  const double tolerance = stepSeconds * 1e-6;
  int steps = static_cast<int>(std::floor((accumulator_ + tolerance) / stepSeconds));
  if (steps > maxSteps_) {
    steps = maxSteps_;
    accumulator_ = 0.0;
  } else {
    accumulator_ -= steps * stepSeconds;
  }
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  return steps;
}

}  // namespace gelbound
