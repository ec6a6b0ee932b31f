#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/NotCopied.h"
#include "platform/core/Vector.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace gelbound {

class PhysicsWorld2D;
class Rigidbody2D;

// The base of every collider. A solid collider stops bodies and reports
// OnCollisionEnter2D and OnCollisionExit2D; a trigger lets everything
// through and reports OnTriggerEnter2D, OnTriggerStay2D each step, and
// OnTriggerExit2D. Either can change at run time (an enemy solid only while
// it attacks), and disabling the component takes it out of the world (an
// altar's area once it has fired), ending its contacts. A collider belongs
// to the nearest Rigidbody2D on its object or above it (an enemy's hitbox on
// a child pivot moves with the enemy's body), or stands still where its
// object is when there is none: a wall.
class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;

  // The outline in the object's own frame, offset and scale applied.
  virtual ColliderShape LocalShape() const = 0;
  // The outline in the world, where the object is now.
  ColliderShape WorldShape() const;
  // The body it moves with: the nearest one on its object or above it.
  Rigidbody2D* attachedRigidbody() const { return entry_->rigidbody; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The object's scale along its own axes, always positive.
  Vector2 Scale() const;

 private:
  friend class PhysicsWorld2D;

  // The world's bookkeeping: never copied with the component.
  struct WorldEntry {
    std::uint32_t id = 0;
    int slot = -1;
    int layer = 0;
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    bool ownsBody = false;
    bool staticSolid = false;  // counted among the walls
    std::array<b2Fixture*, 3> fixtures{};
    int fixtureCount = 0;
    ColliderShape fixtureShape;
    int contacts = 0;  // solid and trigger contacts it is in
  };
  NotCopied<WorldEntry> entry_;
};

}  // namespace gelbound
