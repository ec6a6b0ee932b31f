#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

// A lasting special attack that rides on its parent (the player) and turns;
// the player shows and hides it (eight seconds a use).
// Scene sets: Speed, _pos (offset from the parent).
class MA_water : public ComponentOf<MA_water> {
 public:
  float Speed = 1.0f;
  Vector3 _pos;

  void Update() override;
  void FixedUpdate() override;
};

}  // namespace gelbound
