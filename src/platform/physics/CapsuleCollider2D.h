#pragma once

#include "platform/physics/Collider2D.h"

namespace gelbound {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A rectangle with round ends fitted in `size` (full width and height): the
// ends are half circles across the short side named by `direction`. A
// capsule shorter than it is wide is a circle.
class CapsuleCollider2D : public ComponentOf<CapsuleCollider2D, Collider2D> {
 public:
  Vector2 size{0.5f, 1.0f};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

  ColliderShape LocalShape() const override;
};

}  // namespace gelbound
