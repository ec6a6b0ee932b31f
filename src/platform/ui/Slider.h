#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

// A bar (health, energy) or, when interactable, a draggable slider.
class Slider : public ComponentOf<Slider> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = false;
  std::vector<Binding> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); a change runs the bound calls.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 across the bar.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void VisitRefs(RefVisitor& visit) override;

 private:
  float Clamped(float v) const;
  float value_ = 0.0f;
};

}  // namespace gelbound
