#pragma once

#include "platform/core/Component.h"
#include "platform/core/NotCopied.h"
#include "platform/core/Vector.h"

namespace gelbound {

class NavigationWorld;
class Rigidbody2D;

// Walks its object to a destination around the scene's walls, each physics
// step: straight when nothing stands between, else along the shared flow
// field of the destination's cell, keeping a little apart from other agents.
// With a Rigidbody2D it sets the body's velocity; without one it moves the
// transform itself.
class NavAgent : public ComponentOf<NavAgent> {
 public:
  float speed = 3.5f;             // units per second
  float stoppingDistance = 0.0f;  // it stands still this close to the destination
  float radius = 0.5f;            // how far apart it keeps from other agents
  // Turn the object about the screen axis so that its right axis points the way it walks.
  bool updateRotation = true;
  // Keep the object's face towards the viewer: undo a mirroring (a turn of
  // 180 degrees about the vertical axis), as an agent levels itself on the
  // ground it walks.
  bool updateUpAxis = true;
  bool isStopped = false;

  // Always accepted; the agent heads there from the next physics step.
  bool SetDestination(Vector3 target);
  // Forget the destination and stand still.
  void ResetPath();
  Vector3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // What it asked of its body at the last step.
  Vector2 velocity() const { return velocity_; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  friend class NavigationWorld;

  Vector3 destination_;
  bool hasDestination_ = false;
  Vector2 velocity_;
  // The world's bookkeeping: never copied with the component.
  struct WorldEntry {
    int index = -1;
    NavigationWorld* world = nullptr;
    Rigidbody2D* body = nullptr;
  };
  NotCopied<WorldEntry> entry_;
};

}  // namespace gelbound
