#pragma once

#include "platform/core/Component.h"

namespace gelbound {

// A comfort option for the upgrade panel: while its object is shown, time
// runs at kSlowScale instead of 1 (slower, never stopped: the run goes on
// as its rules say), if the player chose so in the comfort options. It
// never touches a time scale another part set (a pause, a death), and
// gives back 1 when it goes only if the slow scale is still the one set.
class SlowTimeWhileShown : public ComponentOf<SlowTimeWhileShown> {
 public:
  static constexpr float kSlowScale = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool slow_ = false;  // the option, as it stood when the panel came up
};

}  // namespace gelbound
