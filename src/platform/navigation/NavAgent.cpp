#include "platform/navigation/NavAgent.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace gelbound {

NavAgent::NavAgent(const NavAgent& other)
    : ComponentOf<NavAgent>(other),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis),
      isStopped(other.isStopped),
      destination_(other.destination_),
      hasDestination_(other.hasDestination_) {}

bool NavAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  return true;
}

void NavAgent::ResetPath() { hasDestination_ = false; }

void NavAgent::OnEnable() {
  body_ = GetComponent<Rigidbody2D>();
  world_ = &GetScene().Service<NavigationWorld>();
  world_->AddAgent(*this);
}

void NavAgent::OnDisable() {
  if (world_) world_->RemoveAgent(*this);
  world_ = nullptr;
  // A switched-off agent leaves its object standing, not drifting.
  if (body_ && velocity_ == body_->velocity) body_->velocity = {};
  velocity_ = {};
}

void NavAgent::FixedUpdate() {
  if (!body_) body_ = GetComponent<Rigidbody2D>();
  velocity_ = world_->Steer(*this);
  if (body_) {
    body_->velocity = velocity_;
  } else {
    transform().Translate(velocity_ * Time::deltaTime);
  }
  if (!updateRotation && !updateUpAxis) return;
  Rotation r = transform().rotation();
  if (updateUpAxis) r.mirrored = false;
  if (updateRotation && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
    // A mirrored object's right axis is the turned one flipped left-right.
    const float along = r.mirrored ? -velocity_.x : velocity_.x;
    r.angle = std::atan2(velocity_.y, along) * 180.0f / std::numbers::pi_v<float>;
  }
  transform().SetRotation(r);
}

}  // namespace gelbound
