#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace gelbound {

// The keys the game reads. Number keys pick in-run upgrades; Escape and P pause a run.
enum class KeyCode { Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Escape, Space, P, Count };

// What the player last played with. The on-screen sticks are for a touch
// screen; on a PC they only hide the view.
enum class InputDevice { KeyboardMouse, Touch, Controller };

// Everything Input holds, as a frame reads it: a replay records it and puts it back.
struct InputSnapshot {
  float horizontal = 0.0f;
  float vertical = 0.0f;
  bool fire = false;
  InputDevice device = InputDevice::KeyboardMouse;
  std::array<bool, static_cast<std::size_t>(KeyCode::Count)> held{};
  std::array<bool, static_cast<std::size_t>(KeyCode::Count)> down{};
  bool operator==(const InputSnapshot&) const = default;
};

// Keyboard, fire button and number keys as the game reads them. The
// frontend (window, scripts, bot) feeds the state; the engine clears the
// one-frame key presses after each frame.
class Input {
 public:
  // "Horizontal" or "Vertical", in [-1, 1]; 0 for any other name.
  static float GetAxis(std::string_view axis);
  // "Fire1" while held.
  static bool GetButton(std::string_view button);
  // Pressed during this frame.
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);

  static void SetAxis(std::string_view axis, float value);
  static void SetButton(std::string_view button, bool held);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // The frontend notes each device as it is used.
  static void NoteDevice(InputDevice device);
  static InputDevice LastDevice();
  static InputSnapshot Snapshot();
  static void Restore(const InputSnapshot& snapshot);
  static void EndFrame();
  static void Reset();
};

}  // namespace gelbound
