#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/NotCopied.h"
#include "platform/core/Vector.h"

class b2Body;

namespace gelbound {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Puts its object under the physics step. A dynamic body moves at its
// velocity and is pushed by solid contacts; a kinematic one moves at its
// velocity and pushes dynamic bodies aside; a static one stays. There is no
// gravity, and contacts never turn a body: its rotation is its transform's.
// Moving the transform by code moves the body before the next step; the
// body moves the transform after each step.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  // Units per second; read back from the body after each step.
  Vector2 velocity;
  // How hard it is to push, for dynamic bodies.
  float mass = 1.0f;

  Vector2 position() const;
  // Goes to `position` through the next physics step, stopped by what
  // stands between for a dynamic body; its velocity after is the one before.
  // A static body, or one not in the world, is put there.
  void MovePosition(Vector2 position);
  // A push at once: a dynamic body's velocity changes by impulse / mass;
  // kinematic and static bodies ignore it.
  void AddImpulse(Vector2 impulse);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;

  // The world's bookkeeping: never copied with the component.
  struct WorldEntry {
    b2Body* body = nullptr;
    int index = -1;
    Vector2 syncedPosition;
    float syncedAngle = 0.0f;
    RigidbodyType2D typeInWorld = RigidbodyType2D::Dynamic;
    float massInWorld = 0.0f;
    std::optional<Vector2> moveTarget;
    bool movedThisStep = false;
  };
  NotCopied<WorldEntry> entry_;
};

}  // namespace gelbound
