/*
 * Holds a value within two limits that may be given in either order, and runs the bound calls only
 * on a real change. Normalized sets go through SetValue and so follow the same rules.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Bindings.h"

namespace gelbound {

float Slider::Clamped(float v) const {
  // std::clamp needs its bounds in order.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float next = Clamped(v);
  if (next == value_) return;
  value_ = next;
  InvokeBindings(*this, onValueChanged, OperationArg{value_});
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamped(v); }

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 2.5 gives
  // 0.75.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::VisitRefs(RefVisitor& visit) {
  for (Binding& b : onValueChanged) visit(b.target);
}

}  // namespace gelbound
