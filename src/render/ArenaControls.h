#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

class Joystick;
class Scene;

// The desktop's and the controller's way of playing a run through the
// on-screen sticks the run reads. Each frame:
//   - the keyboard axes (W A S D) or the controller's left stick push the
//     shown move stick, and let it go when they come back to rest;
//   - the aim stick points from the player to the mouse cursor whenever the
//     mouse was the last aim input, or along the controller's right stick
//     once that moves;
//   - fire is held while the left mouse button is down on the arena (not
//     on a widget), while a finger holds the aim stick, or while the fire
//     keys or the right trigger are held.
// A scene with no "Player" is left alone, so the menus keep the mouse.
class ArenaControls {
 public:
  struct Frame {
    Vector2 keyboardMove;  // each axis -1, 0 or 1
    Vector2 padMove;       // controller sticks, y up, dead zone already applied
    Vector2 padAim;
    bool fireHeld = false;  // fire keys, the right trigger, a finger on the aim stick
    Vector2 windowSize;     // the window, in the units of the mouse's position
  };

  // The mouse moved to `window` (window coordinates, y down).
  void MouseMoved(Vector2 window);
  void SetMouseFire(bool held) { mouseFire_ = held; }
  // Whether the arena is on (a player to aim from).
  static bool HasPlayer(const Scene& scene);

  // Applies one frame of input to the scene's sticks; returns whether fire is held.
  bool Apply(Scene& scene, const Frame& frame);
  bool MouseAims() const { return mouseAims_; }
  // Holds `stick` at `thumb` as a thumb would (for keys and the autopilot).
  static void PushStick(Joystick& stick, Vector2 thumb);

 private:
  Vector2 mouse_;
  bool mouseAims_ = false;
  bool mouseFire_ = false;
  bool pushingMove_ = false;
};

}  // namespace gelbound
