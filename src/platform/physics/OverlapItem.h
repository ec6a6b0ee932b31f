#pragma once

#include "platform/physics/ColliderShape.h"

namespace gelbound {

// One collider as the trigger pass sees it: its outline in the world, its
// object's layer, and the number the world knows it by.
struct OverlapItem {
  ColliderShape shape;
  int layer = 0;
  int slot = -1;
};

// Two overlapping colliders by their numbers: a trigger first, then the
// solid or trigger it meets.
struct OverlapPair {
  int trigger = -1;
  int other = -1;
};

}  // namespace gelbound
