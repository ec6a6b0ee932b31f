#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// Removes its object once it has lived longer than TargetTime: pop-up
// numbers and effects. A copy made by runkit::Spawn is kept for the next
// one (ObjectPool). A drawer fades a pop-up by Progress().
// Scene sets: TargetTime.
class DestroyWithTimer : public ComponentOf<DestroyWithTimer> {
 public:
  float Timer = 0.0f;
  float TargetTime = 1.0f;  // lifetime in seconds

  // How much of the lifetime has passed, 0 to 1.
  float Progress() const;

  void Update() override;
};

}  // namespace gelbound
