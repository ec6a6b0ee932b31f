/*
 * Builds the box in the object's frame, halving full size to half extents and counting negative
 * sizes as positive.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace gelbound {

ColliderShape BoxCollider2D::LocalShape() const {
  const Vector2 s = Scale();
  return ColliderShape::Box({offset.x * s.x, offset.y * s.y},
                            {std::abs(size.x) * s.x * 0.5f, std::abs(size.y) * s.y * 0.5f});
}

}  // namespace gelbound
