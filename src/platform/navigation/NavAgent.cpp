/*
 * Ties a walking object to the scene's NavigationWorld: enabling registers it, each physics step
 * asks Steer for a velocity and applies it, and disabling takes it off the list. OnEnable must
 * come before FixedUpdate, which uses the world pointer unchecked.
 */
#include "platform/navigation/NavAgent.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace gelbound {

bool NavAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  return true;
}

void NavAgent::ResetPath() { hasDestination_ = false; }

void NavAgent::OnEnable() {
  entry_->body = GetComponent<Rigidbody2D>();
  entry_->world = &GetScene().Service<NavigationWorld>();
  entry_->world->AddAgent(*this);
}

void NavAgent::OnDisable() {
  if (entry_->world) entry_->world->RemoveAgent(*this);
  // Clears the body's velocity only if it is still the one set here, so a velocity given by other
  // code survives.
  entry_->world = nullptr;
  // A switched-off agent leaves its object standing, not drifting.
  if (entry_->body && velocity_ == entry_->body->velocity) entry_->body->velocity = {};
  velocity_ = {};
}

void NavAgent::FixedUpdate() {
  // Picks up a body added after the agent was enabled.
  if (!entry_->body) entry_->body = GetComponent<Rigidbody2D>();
  velocity_ = entry_->world->Steer(*this);
  if (entry_->body) {
    entry_->body->velocity = velocity_;
  } else {
    transform().Translate(velocity_ * Time::deltaTime);
  }
  if (!updateRotation && !updateUpAxis) return;
  Rotation r = transform().rotation();
  if (updateUpAxis) r.mirrored = false;
  // A standing agent keeps its last angle.
  if (updateRotation && (velocity_.x != 0.0f || velocity_.y != 0.0f)) {
    // A mirrored object's right axis is the turned one flipped left-right.
    const float along = r.mirrored ? -velocity_.x : velocity_.x;
    // In degrees: walking along (0, 1) gives 90.
    r.angle = std::atan2(velocity_.y, along) * 180.0f / std::numbers::pi_v<float>;
  }
  transform().SetRotation(r);
}

}  // namespace gelbound
