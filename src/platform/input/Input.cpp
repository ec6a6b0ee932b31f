/*
 * Keeps the player's input in one state shared by the whole process, which the setters write and
 * the getters read. A held flag lasts until its key is released, a down flag until EndFrame.
 * Snapshot and Restore copy everything, presses included.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace gelbound {

namespace {

InputSnapshot& State() {
  static InputSnapshot state;
  return state;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

}  // namespace

float Input::GetAxis(std::string_view axis) {
  if (axis == "Horizontal") return State().horizontal;
  if (axis == "Vertical") return State().vertical;
  return 0.0f;
}

bool Input::GetButton(std::string_view button) { return button == "Fire1" && State().fire; }
// Count is the arrays' size, so as an index it would lie past their end.
bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::Count && State().down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return key != KeyCode::Count && State().held[Index(key)]; }

void Input::SetAxis(std::string_view axis, float value) {
  value = std::clamp(value, -1.0f, 1.0f);
  if (axis == "Horizontal") State().horizontal = value;
  if (axis == "Vertical") State().vertical = value;
}

void Input::SetButton(std::string_view button, bool held) {
  if (button == "Fire1") State().fire = held;
}

void Input::PressKey(KeyCode key) {
  if (key == KeyCode::Count) return;
  // Tested before held is set, so a repeated press of a key already held is not a new one.
  if (!State().held[Index(key)]) State().down[Index(key)] = true;
  State().held[Index(key)] = true;
}

void Input::ReleaseKey(KeyCode key) {
  // The down flag stays, so a key tapped within one frame is still seen.
  if (key != KeyCode::Count) State().held[Index(key)] = false;
}

void Input::NoteDevice(InputDevice device) { State().device = device; }
InputDevice Input::LastDevice() { return State().device; }

void Input::EndFrame() { State().down.fill(false); }

InputSnapshot Input::Snapshot() { return State(); }
void Input::Restore(const InputSnapshot& snapshot) { State() = snapshot; }

void Input::Reset() { State() = InputSnapshot{}; }

}  // namespace gelbound
