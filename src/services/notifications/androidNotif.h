#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// Reminds the player to come back: each time its scene starts it clears the
// game's notifications on display and schedules "Hey! Come back!" for one
// hour later on the device's clock. Reminders scheduled by earlier starts
// stay scheduled.
class androidNotif : public ComponentOf<androidNotif> {
 public:
  void Start() override;
};

}  // namespace gelbound
