/*
 * Places a collider in the world from its transform, and adds it to or removes it from the scene's
 * physics world as it is enabled or disabled.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

ColliderShape Collider2D::WorldShape() const {
  const Transform& t = transform();
  // LocalShape has already applied the scale, so only turn and position remain.
  return LocalShape().Placed(t.position().xy(), t.rotation());
}

Vector2 Collider2D::Scale() const {
  const Vector3 s = transform().lossyScale();
  return {std::abs(s.x), std::abs(s.y)};
}

void Collider2D::OnEnable() { GetScene().Service<PhysicsWorld2D>().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (auto* world = GetScene().FindService<PhysicsWorld2D>()) world->RemoveCollider(*this);
}

}  // namespace gelbound
