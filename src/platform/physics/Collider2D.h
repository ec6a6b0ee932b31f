#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace gelbound {

class PhysicsWorld2D;
class Rigidbody2D;

// The base of every collider. A solid collider stops bodies and reports
// OnCollisionEnter2D; a trigger lets everything through and reports
// OnTriggerEnter2D. Either can change at run time (an enemy solid only while
// it attacks), and disabling the component takes it out of the world (an
// altar's area once it has fired). A collider belongs to the Rigidbody2D on
// its own object, or stands still where its object is when there is none.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other);

  Vector2 offset;
  bool isTrigger = false;

  // The outline in the object's own frame, offset and scale applied.
  virtual ColliderShape LocalShape() const = 0;
  // The outline in the world, where the object is now.
  ColliderShape WorldShape() const;
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The object's scale along its own axes, always positive.
  Vector2 Scale() const;

 private:
  friend class PhysicsWorld2D;

  // The world's bookkeeping: never copied with the component.
  std::uint32_t id_ = 0;
  int slot_ = -1;
  int layer_ = 0;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;
  bool ownsBody_ = false;
  bool staticSolid_ = false;  // counted among the walls
  std::array<b2Fixture*, 3> fixtures_{};
  int fixtureCount_ = 0;
  ColliderShape fixtureShape_;
};

}  // namespace gelbound
