#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

// An axis-aligned box in world units. Touching boxes overlap, so that two
// shapes that only touch are still handed to the exact test.
struct Aabb {
  Vector2 min;
  Vector2 max;

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool operator==(const Aabb&) const = default;
  bool IsFinite() const {
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y);
  }
};

}  // namespace gelbound
