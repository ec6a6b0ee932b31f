/*
 * Answers what a player can see or use in a scene. The lookups walk the scene's components of one
 * type and return the first match, or null, for callers that then act on the widget. The two
 * printers write tab-separated lines instead: ListUi reports buttons and input fields along with
 * their state, hidden ones included, while PrintUi follows the drawing walk, sorts each object
 * into one kind through WidgetOf and converts its rectangle to window pixels.
 */
#include "app/UiQuery.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/core/LineEscape.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/UiWalk.h"

namespace gelbound {

namespace {

// Looks only at the component's own switch, not at whether its object is active; WidgetOf is meant
// for objects already known to be shown.
template <class T>
const T* Shown(const GameObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

// The caption comes from a child object named "text"; without that child, or without a Text on it,
// the caption is empty.
std::string Caption(const GameObject& object) {
  const Transform* child = object.transform.Find("text");
  const Text* text = child ? child->gameObject()->GetComponent<Text>() : nullptr;
  return text ? text->text : "";
}

// The stream's default format keeps figures short: 3 prints as "3" and 0.5 as "0.5", where
// std::to_string would pad both to six decimals.
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What a shown UI object is to a player, and its text; none for one that
// draws nothing (a layout box, a clear image, an empty text). An object
// with a button or a field is that, whatever it is drawn with.
std::optional<std::pair<const char*, std::string>> WidgetOf(const GameObject& object) {
  if (Shown<Button>(object)) return std::pair{"button", Caption(object)};
  if (const auto* list = Shown<Dropdown>(object)) {
    // A negative selection turns into a huge unsigned number, fails the range check below and
    // gives an empty caption instead of reading outside the options.
    const auto at = static_cast<std::size_t>(list->value());
    return std::pair{"button",
                     at < list->options.size() ? std::string(EnglishOf(list->options[at].text)) : std::string()};
  }
  if (const auto* field = Shown<InputField>(object)) return std::pair{"input", field->text()};
  if (const auto* stick = Shown<Joystick>(object))
    return std::pair{"stick", std::string(stick->role == JoystickRole::Move ? "move" : "aim")};
  if (const auto* bar = Shown<Slider>(object))
    return std::pair{"bar", Number(bar->value()) + "/" + Number(bar->maxValue)};
  if (const auto* text = Shown<Text>(object); text && !text->text.empty() && text->color.a > 0.0f)
    return std::pair{"text", text->text};
  if (const auto* image = Shown<Image>(object); image && image->color.a > 0.0f)
    return std::pair{"image", image->sprite};
  return std::nullopt;
}

}  // namespace

bool IsPressable(const Button& button) { return button.interactable && button.IsActiveAndEnabled(); }

Button* FindPressableButton(const Scene& scene, const std::string& labelOrName) {
  for (Button* b : scene.FindObjectsOfType<Button>()) {
    // Label and name are tried together on each button, so an earlier button that matches by name
    // wins over a later one that matches by label.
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

// Unlike the lookup for choice lists and sliders, this one does not ask whether the field is
// interactable.
InputField* FindInputField(const Scene& scene, const std::string& name) {
  for (InputField* f : scene.FindObjectsOfType<InputField>()) {
    if (f->gameObject()->name == name && f->IsActiveAndEnabled()) return f;
  }
  return nullptr;
}

namespace {

// Works for any component type that has an `interactable` flag; an object with the right name that
// is hidden or not interactable is passed over, and the search goes on to the next.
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
  // Any role other than 0 selects the aim sticks.
  const JoystickRole wanted = role == 0 ? JoystickRole::Move : JoystickRole::Aim;
  for (Joystick* j : scene.FindObjectsOfType<Joystick>()) {
    if (j->role == wanted && j->IsActiveAndEnabled()) found.push_back(j);
  }
  return found;
}

void ListUi(const Scene& scene, std::ostream& out) {
  for (Button* b : scene.FindObjectsOfType<Button>(true)) {
    // A button without a label prints "-", so its column is never empty.
    out << "button\t" << b->gameObject()->Path() << '\t' << (b->Label().empty() ? "-" : b->Label()) << '\t'
        << (b->IsActiveAndEnabled() ? "shown" : "hidden") << '\t'
        << (b->interactable ? "interactable" : "not-interactable") << '\n';
  }
  for (InputField* f : scene.FindObjectsOfType<InputField>(true)) {
    // An input line has four columns against a button's five: the object's name stands where the
    // label would, and there is no interactable column.
    out << "input\t" << f->gameObject()->Path() << '\t' << f->gameObject()->name << '\t'
        << (f->IsActiveAndEnabled() ? "shown" : "hidden") << '\n';
  }
}

void PrintUi(const Scene& scene, Vector2 windowSize, std::ostream& out) {
  // The layout is fitted to the size passed in, so the printed pixels depend on that argument and
  // not on a real window.
  const Letterbox letterbox = Letterbox::Fit(windowSize.x, windowSize.y);
  VisitUi(scene, [&](const UiNode& node) {
    const auto widget = WidgetOf(node.object);
    if (!widget) return;
    // Clipping comes before the conversion because both rectangles are in layout units: a widget
    // spanning x 0 to 100 under a clip starting at 40 is listed from 40, 60 wide.
    const Rect at = letterbox.ToOutput(node.clip ? Intersect(node.rect, *node.clip) : node.rect);
    // Position and size are rounded separately: x 10.4 with width 20.4 prints as 10 and 20.
    out << widget->first << '\t' << node.object.Path() << '\t' << std::lround(at.x) << '\t' << std::lround(at.y) << '\t'
        << std::lround(at.width) << '\t' << std::lround(at.height) << '\t' << EscapeLine(widget->second) << '\n';
  });
}

}  // namespace gelbound
