#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "profile/ComfortOptions.h"

namespace gelbound {

// The Settings screen's comfort section: one choice list per option and a
// slider for the sticks' opacity. It shows the device's options when it
// starts; each frame a choice that changed is written at once, so it takes
// effect from the next run on and survives a restart.
class ComfortSettings : public ComponentOf<ComfortSettings> {
 public:
  // Set up with the scene. The lists' options are in the order of the
  // option's values: shake off, low, full; flashes full, reduced; damage
  // numbers on, off; stick size small, medium, large; touch controls auto,
  // always, never; and off, on for the rest.
  Ref<Dropdown> shake;
  Ref<Dropdown> flashes;
  Ref<Dropdown> damageNumbers;
  Ref<Dropdown> stickSize;
  Ref<Slider> stickOpacity;
  Ref<Dropdown> leftHanded;
  Ref<Dropdown> touchControls;
  Ref<Dropdown> slowTimeInUpgrades;
  Ref<Dropdown> rarityShapes;

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override;

 private:
  void Show(const ComfortOptions& options);
  ComfortOptions Shown() const;

  ComfortOptions kept_;
};

}  // namespace gelbound
