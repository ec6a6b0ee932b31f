#include "platform/core/FixedStepTimer.h"

#include <cmath>

namespace gelbound {

int FixedStepTimer::Advance(double seconds) {
  accumulator_ += seconds;
  // A hair of tolerance, so 50 frames of 0.02 s give 50 steps despite rounding.
  const double tolerance = step_ * 1e-6;
  int steps = static_cast<int>(std::floor((accumulator_ + tolerance) / step_));
  if (steps > maxSteps_) {
    steps = maxSteps_;
    accumulator_ = 0.0;
  } else {
    accumulator_ -= steps * step_;
  }
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  return steps;
}

}  // namespace gelbound
