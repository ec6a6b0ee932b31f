#pragma once

#include "platform/physics/ColliderShape.h"

namespace gelbound {

class Collider2D;

// One collider as the debug overlay draws it.
struct ColliderView {
  const Collider2D* collider = nullptr;
  ColliderShape shape;  // in the world
  int layer = 0;
  bool isTrigger = false;
  bool isStatic = false;  // no body, or a static one
};

}  // namespace gelbound
