#pragma once

#include "platform/physics/Collider2D.h"

namespace gelbound {

// A round collider; the radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

  ColliderShape LocalShape() const override;
};

}  // namespace gelbound
