/*
 * Scales the offset axis by axis but the radius by one factor, keeping it round.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

namespace gelbound {

ColliderShape CircleCollider2D::LocalShape() const {
  const Vector2 s = Scale();
  return ColliderShape::Circle({offset.x * s.x, offset.y * s.y}, radius * std::max(s.x, s.y));
}

}  // namespace gelbound
