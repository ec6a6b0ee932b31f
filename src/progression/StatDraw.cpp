#include "progression/StatDraw.h"

#include <cmath>

#include "platform/core/Random.h"

namespace gelbound {

int StatDraw::Whole(int a, int b) { return Random::Range(a, b); }

double StatDraw::Tenth(float a, float b) { return RoundToTenth(static_cast<double>(Random::Range(a, b))); }

int StatDraw::Truncated(float a, float b) { return static_cast<int>(Random::Range(a, b)); }

double StatDraw::RoundToTenth(double value) {
  // nearbyint follows the default rounding mode, which sends ties to even.
  return std::nearbyint(value * 10.0) / 10.0;
}

}  // namespace gelbound
