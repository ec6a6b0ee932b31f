/*
 * Turns a thumb's offset into a reading with a radial dead zone, and tells whether the stick is
 * drawn.
 */
#include "platform/input/Joystick.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace gelbound {

bool Joystick::IsDrawn() const {
  switch (showing) {
    case StickShowing::Always: return true;
    case StickShowing::Never: return false;
    case StickShowing::AfterTouch: break;
  }
  return Input::LastDevice() == InputDevice::Touch;
}

void Joystick::SetThumb(Vector2 offset) {
  held_ = true;
  const float reach = offset.Magnitude();
  const Vector2 direction = offset.Normalized();
  const float clamped = std::min(reach, 1.0f);
  handleOffset = direction * clamped;
  // Catching a dead zone of 1 here keeps the divisor below above zero.
  if (clamped <= deadZone || deadZone >= 1.0f) {
    value_ = {};
    return;
  }
  // With a dead zone of 0.15, a reach of 0.575 reads 0.425 / 0.85 = 0.5.
  const float scaled = (clamped - deadZone) / (1.0f - deadZone);
  value_ = {std::clamp(direction.x * scaled, -1.0f, 1.0f), std::clamp(direction.y * scaled, -1.0f, 1.0f)};
}

void Joystick::Release() {
  held_ = false;
  value_ = {};
  handleOffset = {};
}

}  // namespace gelbound
