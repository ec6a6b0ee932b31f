#pragma once

#include <ostream>
#include <string>
#include <vector>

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

}  // namespace gelbound
