#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What OnCollisionEnter2D and OnCollisionExit2D hear: the other object and
// its collider, the receiving object's own collider, and where the two first
// touched (zero for an exit). Valid during the call only.
class Collision2D {
 public:
  GameObject* gameObject = nullptr;
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;  // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if it is under one
  Vector2 point;
};

}  // namespace gelbound
