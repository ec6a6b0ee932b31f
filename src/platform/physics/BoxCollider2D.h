#pragma once

#include "platform/physics/Collider2D.h"

namespace gelbound {

// A rectangle along the object's own axes; `size` is its full width and height.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1.0f, 1.0f};

  ColliderShape LocalShape() const override;
};

}  // namespace gelbound
