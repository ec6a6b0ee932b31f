#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf<Rigidbody2D>(other), bodyType(other.bodyType), velocity(other.velocity), mass(other.mass) {}

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::OnEnable() { GetScene().Service<PhysicsWorld2D>().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (auto* world = GetScene().FindService<PhysicsWorld2D>()) world->RemoveBody(*this);
}

}  // namespace gelbound
