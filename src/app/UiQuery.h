#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace gelbound {

class Button;
class Dropdown;
class InputField;
class Joystick;
class Scene;
class Slider;

// What a player could tap: shown, enabled and interactable.
bool IsPressable(const Button& button);
// The first pressable button whose binding label or object name is `labelOrName`.
Button* FindPressableButton(const Scene& scene, const std::string& labelOrName);
std::vector<Button*> PressableButtons(const Scene& scene);
InputField* FindInputField(const Scene& scene, const std::string& name);
// The first shown, interactable choice list or slider named `name`.
Dropdown* FindDropdown(const Scene& scene, const std::string& name);
Slider* FindSlider(const Scene& scene, const std::string& name);
// The shown joysticks of one role (0 move, 1 aim).
std::vector<Joystick*> ShownJoysticks(const Scene& scene, int role);
// Every button (path, label, shown, interactable) and input field, a line each.
void ListUi(const Scene& scene, std::ostream& out);
// Every widget a player sees, in drawing order, a tab-separated line each:
// its kind (button, input, stick, bar, text, image), its path, its
// rectangle in pixels of a window `windowSize` big (x, y, width, height),
// and its text (a button's caption, a field's text, a stick's role, a
// bar's value and maximum, an image's picture id). A widget wholly clear
// (an image of no opacity, a text with none) shows nothing and is left out.
void PrintUi(const Scene& scene, Vector2 windowSize, std::ostream& out);

}  // namespace gelbound
