#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// Starts the advertising platform when its object is created. The game has
// nothing to do when the start completes.
class AdInitialize : public ComponentOf<AdInitialize> {
 public:
  void Awake() override;
};

}  // namespace gelbound
