/*
 * Registers a body with its scene's physics world while it is enabled, and turns requests to move
 * or push it into state kept for the world's step.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::MovePosition(Vector2 target) {
  if (entry_->body && bodyType != RigidbodyType2D::Static) {
    // A second call before the target is used replaces it.
    entry_->moveTarget = target;
    return;
  }
  Transform& t = transform();
  t.SetPosition({target.x, target.y, t.position().z});
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  // A mass of zero or less counts as 1.
  velocity += impulse / (mass > 0.0f ? mass : 1.0f);
}

void Rigidbody2D::OnEnable() { GetScene().Service<PhysicsWorld2D>().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (auto* world = GetScene().FindService<PhysicsWorld2D>()) world->RemoveBody(*this);
}

}  // namespace gelbound
