#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

class Collider2D;

// Where a ray met a collider: the collider, the point on its outline, the
// outline's outward normal there, and how far along the ray.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
};

}  // namespace gelbound
