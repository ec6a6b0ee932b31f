/*
 * Turns full width and height into a segment with a radius, the form capsules are tested in.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace gelbound {

ColliderShape CapsuleCollider2D::LocalShape() const {
  const Vector2 s = Scale();
  const Vector2 centre{offset.x * s.x, offset.y * s.y};
  const float width = std::abs(size.x) * s.x;
  const float height = std::abs(size.y) * s.y;
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float radius = 0.5f * (vertical ? width : height);
  // Upright, 0.5 by 1 gives radius 0.25 and reach 0.25; a width above the height clamps reach to
  // 0.
  const float reach = std::max(0.0f, 0.5f * (vertical ? height : width) - radius);
  if (reach == 0.0f) return ColliderShape::Circle(centre, radius);
  const Vector2 along = vertical ? Vector2{0.0f, reach} : Vector2{reach, 0.0f};
  return ColliderShape::Capsule(centre - along, centre + along, radius);
}

}  // namespace gelbound
