#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

enum class JoystickRole { Move, Aim };
// Fixed: the base stays put. Floating: the base appears where the thumb
// lands and stays there while held. Dynamic: as floating, and the base
// follows a thumb that pulls past the handle's reach.
enum class JoystickMode { Fixed, Floating, Dynamic };
// When the frontend draws a stick: once the player has touched the screen
// (until keys, the mouse or a controller are used again), always, or never.
// A stick not drawn still reads and can be pushed as before.
enum class StickShowing { AfterTouch, Always, Never };

// An on-screen stick. Reports Horizontal and Vertical in [-1, 1] with a
// radial dead zone: inside it the stick reads zero, outside it the reading
// grows from zero at the dead zone's edge to one at the rim.
class Joystick : public Component {
 public:
  JoystickRole role = JoystickRole::Move;
  float deadZone = 0.15f;  // fraction of the handle's reach
  float handleRange = 1.0f;
  StickShowing showing = StickShowing::AfterTouch;
  float opacity = 1.0f;  // while a thumb holds it; at rest it is fainter

  // Whether the frontend draws the stick (and lets a finger take it) now.
  bool IsDrawn() const;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vector2 Direction() const { return value_; }
  bool IsHeld() const { return held_; }

  virtual JoystickMode Mode() const = 0;

  // Thumb offset from the base in units of the handle's reach (may exceed 1).
  void SetThumb(Vector2 offset);
  void Release();
  // Puts back a reading recorded earlier (a replay), dead zone already applied.
  void Restore(Vector2 value, bool held) {
    value_ = value;
    held_ = held;
  }

  // Where the frontend draws the base, in reference layout pixels; set by the
  // frontend for floating and dynamic sticks.
  Vector2 baseCentre;
  Vector2 handleOffset;  // the handle's drawn offset, within the unit circle

 private:
  Vector2 value_;
  bool held_ = false;
};

class FixedJoystick : public ComponentOf<FixedJoystick, Joystick> {
 public:
  JoystickMode Mode() const override { return JoystickMode::Fixed; }
};

class DynamicJoystick : public ComponentOf<DynamicJoystick, Joystick> {
 public:
  JoystickMode Mode() const override { return JoystickMode::Dynamic; }
};

// Switches between the kinds at run time.
class VariableJoystick : public ComponentOf<VariableJoystick, Joystick> {
 public:
  JoystickMode mode = JoystickMode::Fixed;
  JoystickMode Mode() const override { return mode; }
  void SetMode(JoystickMode m) {
    mode = m;
    Release();
  }
};

}  // namespace gelbound
