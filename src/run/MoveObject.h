#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// Drifts its object up its own up axis: pop-up numbers rise with it.
// Scene sets: SpeedMove (units per second).
class MoveObject : public ComponentOf<MoveObject> {
 public:
  float SpeedMove = 10.0f;

  void FixedUpdate() override;
};

}  // namespace gelbound
