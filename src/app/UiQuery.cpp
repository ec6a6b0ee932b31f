/*
 * Answers which controls of a scene can be used right now by scanning its components afresh on
 * each call, with nothing cached. The single lookups return the first match in the scan's order,
 * or null, so later controls of the same name are not reached. The pointers are not the caller's
 * to delete. ListUi also takes in inactive objects, so it can report a control that the lookups
 * pass over.
 */
#include "app/UiQuery.h"

#include "platform/core/Scene.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace gelbound {

bool IsPressable(const Button& button) { return button.interactable && button.IsActiveAndEnabled(); }

Button* FindPressableButton(const Scene& scene, const std::string& labelOrName) {
  for (Button* b : scene.FindObjectsOfType<Button>()) {
    // Label and name are tested together in one pass, so an earlier button matching by name wins
    // over a later one matching by label.
    if (IsPressable(*b) && (b->HasLabel(labelOrName) || b->gameObject()->name == labelOrName)) return b;
  }
  return nullptr;
}

std::vector<Button*> PressableButtons(const Scene& scene) {
  std::vector<Button*> found;
  for (Button* b : scene.FindObjectsOfType<Button>()) {
    if (IsPressable(*b)) found.push_back(b);
  }
  return found;
}

InputField* FindInputField(const Scene& scene, const std::string& name) {
  for (InputField* f : scene.FindObjectsOfType<InputField>()) {
    if (f->gameObject()->name == name && f->IsActiveAndEnabled()) return f;
  }
  return nullptr;
}

namespace {

// Control must be a component type with an `interactable` flag; the two lookups below use it for
// Dropdown and Slider.
template <class Control>
Control* FindShownControl(const Scene& scene, const std::string& name) {
  for (Control* c : scene.FindObjectsOfType<Control>()) {
    if (c->gameObject()->name == name && c->interactable && c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

}  // namespace

Dropdown* FindDropdown(const Scene& scene, const std::string& name) { return FindShownControl<Dropdown>(scene, name); }

Slider* FindSlider(const Scene& scene, const std::string& name) { return FindShownControl<Slider>(scene, name); }

std::vector<Joystick*> ShownJoysticks(const Scene& scene, int role) {
  std::vector<Joystick*> found;
  // Anything but 0 means Aim, so 1 and 2 pick the same sticks.
  const JoystickRole wanted = role == 0 ? JoystickRole::Move : JoystickRole::Aim;
  for (Joystick* j : scene.FindObjectsOfType<Joystick>()) {
    if (j->role == wanted && j->IsActiveAndEnabled()) found.push_back(j);
  }
  return found;
}

void ListUi(const Scene& scene, std::ostream& out) {
  // `true` widens the scan to inactive objects, which would otherwise be missing from the list.
  for (Button* b : scene.FindObjectsOfType<Button>(true)) {
    // An empty label is written as "-", so the column is not blank for whoever splits the line at
    // tabs.
    out << "button\t" << b->gameObject()->Path() << '\t' << (b->Label().empty() ? "-" : b->Label()) << '\t'
        << (b->IsActiveAndEnabled() ? "shown" : "hidden") << '\t'
        << (b->interactable ? "interactable" : "not-interactable") << '\n';
  }
  for (InputField* f : scene.FindObjectsOfType<InputField>(true)) {
    out << "input\t" << f->gameObject()->Path() << '\t' << f->gameObject()->name << '\t'
        << (f->IsActiveAndEnabled() ? "shown" : "hidden") << '\n';
  }
}

}  // namespace gelbound
