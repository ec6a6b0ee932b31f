#include "app/Script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/UiQuery.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "render/UiInput.h"

namespace gelbound {

namespace {

constexpr double kDoubleClickGap = 0.15;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The first word and the rest of the line.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
  const auto space = s.find_first_of(" \t");
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

bool ParseFloat(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Reads one line into `action`; the reason when it cannot.
std::string ParseLine(const std::string& verb, const std::string& rest, const OperationRegistry& registry,
                      ScriptAction& action, double& clock) {
  using Kind = ScriptAction::Kind;
  const std::vector<std::string> words = Words(rest);
  if (verb == "wait") {
    double s = 0.0;
    if (words.size() != 1 || !ParseDouble(words[0], s) || s < 0.0) return "wait expects a number of seconds";
    clock += s;
    return "";
  }
  action.at = clock;
  if (verb == "press") {
    if (rest.empty()) return "press expects a button's label or name";
    action.kind = Kind::Press;
    action.text = rest;
  } else if (verb == "click") {
    if ((words.size() != 2 && !(words.size() == 3 && words[2] == "double")) || !ParseFloat(words[0], action.x) ||
        !ParseFloat(words[1], action.y)) {
      return "click expects a layout pixel X Y and, for a double click, \"double\"";
    }
    action.kind = Kind::Click;
    action.on = words.size() == 3;
  } else if (verb == "call") {
    std::string error;
    auto call = OperationCall::Parse(rest, &error);
    if (!call) return "call " + rest + ": " + error;
    if (!registry.Validate(*call, &error)) return error;
    action.kind = Kind::Call;
    action.text = rest;
    action.call = std::move(*call);
  } else if (verb == "type") {
    auto [name, text] = SplitWord(rest);
    if (name.empty()) return "type expects an input field's name and the text";
    action.kind = Kind::Type;
    action.text = name;
    action.value = text;
  } else if (verb == "choose") {
    if (words.size() != 2 || !ParseInt(words[1], action.number) || action.number < 0) {
      return "choose expects a choice list's name and an option number from 0";
    }
    action.kind = Kind::Choose;
    action.text = words[0];
  } else if (verb == "slide") {
    if (words.size() != 2 || !ParseFloat(words[1], action.x)) return "slide expects a slider's name and a value";
    action.kind = Kind::Slide;
    action.text = words[0];
  } else if (verb == "key") {
    if (words.size() != 1 || words[0].size() != 1 || words[0][0] < '1' || words[0][0] > '6') {
      return "key expects a number key from 1 to 6";
    }
    action.kind = Kind::Key;
    action.number = words[0][0] - '0';
  } else if (verb == "axis") {
    if (words.size() != 2 || (words[0] != "Horizontal" && words[0] != "Vertical") ||
        !ParseFloat(words[1], action.x)) {
      return "axis expects Horizontal or Vertical and a value from -1 to 1";
    }
    action.kind = Kind::Axis;
    action.text = words[0];
  } else if (verb == "fire") {
    if (words.size() != 1 || (words[0] != "on" && words[0] != "off")) return "fire expects on or off";
    action.kind = Kind::Fire;
    action.on = words[0] == "on";
  } else if (verb == "joystick") {
    if (words.size() != 3 || (words[0] != "move" && words[0] != "aim") || !ParseFloat(words[1], action.x) ||
        !ParseFloat(words[2], action.y)) {
      return "joystick expects move or aim and two values X Y";
    }
    action.kind = Kind::Joystick;
    action.number = words[0] == "move" ? 0 : 1;
  } else if (verb == "place") {
    const bool toPoint = words.size() == 3 && ParseFloat(words[1], action.x) && ParseFloat(words[2], action.y);
    float lone = 0.0f;  // a lone number is half a point, not an object
    if (!toPoint && (words.size() != 2 || ParseFloat(words[1], lone))) {
      return "place expects an object's name or tag and a world point X Y or another object";
    }
    action.kind = Kind::Place;
    action.text = words[0];
    if (!toPoint) action.value = words[1];
  } else if (verb == "pause" || verb == "resume" || verb == "quit") {
    if (!rest.empty()) return verb + " takes nothing after it";
    action.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
  } else {
    return "unknown action \"" + verb + "\"";
  }
  return "";
}

// The first active object of that name, else of that tag, as a console finds it.
GameObject* NamedOrTagged(const Scene& scene, const std::string& nameOrTag) {
  GameObject* named = scene.Find(nameOrTag);
  return named ? named : scene.FindWithTag(nameOrTag);
}

// A teleport: the transform (which carries its body along before the next
// step) goes to the point and the body stops.
void Teleport(GameObject& object, Vector2 to) {
  object.transform.SetPosition({to.x, to.y, object.transform.position().z});
  if (auto* body = object.GetComponent<Rigidbody2D>()) body->velocity = {};
}

KeyCode NumberKey(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + n - 1); }

}  // namespace

std::optional<Script> Script::Load(const std::string& path, const OperationRegistry& registry, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "script " + path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(path, text.str(), registry, error);
}

std::optional<Script> Script::Parse(const std::string& name, const std::string& text,
                                    const OperationRegistry& registry, std::string* error) {
  Script script;
  script.name_ = name;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  double clock = 0.0;
  while (std::getline(in, raw)) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto [verb, rest] = SplitWord(line);
    ScriptAction action;
    action.line = number;
    const std::string reason = ParseLine(verb, rest, registry, action, clock);
    if (!reason.empty()) {
      *error = "script " + name + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    if (verb == "wait") continue;
    if (action.kind == ScriptAction::Kind::Click && action.on) {
      // A double click: the same click again a moment later.
      action.on = false;
      script.actions_.push_back(action);
      action.at = clock += kDoubleClickGap;
    }
    script.actions_.push_back(std::move(action));
  }
  script.length_ = clock;
  return script;
}

bool ScriptRunner::RunDue(Engine& engine, double now, std::string* error) {
  // A hair of slack so "wait 1" is due on the frame that reaches one second.
  while (next_ < script_.Actions().size() && script_.Actions()[next_].at <= now + 1e-9) {
    const ScriptAction& action = script_.Actions()[next_++];
    std::string reason;
    if (!Run(engine, action, &reason)) {
      *error = "script " + script_.Name() + ":" + std::to_string(action.line) + ": " + reason;
      return false;
    }
    if (engine.QuitRequested()) break;
  }
  return true;
}

bool ScriptRunner::Run(Engine& engine, const ScriptAction& action, std::string* error) {
  using Kind = ScriptAction::Kind;
  Scene& scene = *engine.ActiveScene();
  switch (action.kind) {
    case Kind::Press: {
      Button* button = FindPressableButton(scene, action.text);
      if (!button) {
        *error = "no shown, interactable button is labelled or named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      button->Press();
      return true;
    }
    case Kind::Click: {
      // As a mouse does it: onto the spot, down, up.
      const Vector2 at = pointer_.letterbox().ToOutput(Vector2{action.x, action.y});
      pointer_.PointerMove(scene, UiInput::kMouse, at);
      pointer_.PointerDown(scene, UiInput::kMouse, at);
      pointer_.PointerUp(scene, UiInput::kMouse, at);
      return true;
    }
    case Kind::Call:
      return engine.Operations().Invoke(action.call, scene, nullptr, error);
    case Kind::Type: {
      InputField* field = FindInputField(scene, action.text);
      if (!field) {
        *error = "no shown input field is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      field->SetText(action.value);
      field->EndEdit();
      return true;
    }
    case Kind::Choose: {
      Dropdown* list = FindDropdown(scene, action.text);
      if (!list) {
        *error = "no shown, interactable choice list is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      if (action.number >= static_cast<int>(list->options.size())) {
        *error = "choice list \"" + action.text + "\" has no option " + std::to_string(action.number);
        return false;
      }
      list->SetValue(action.number);
      return true;
    }
    case Kind::Slide: {
      Slider* slider = FindSlider(scene, action.text);
      if (!slider) {
        *error = "no shown, interactable slider is named \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      slider->SetValue(action.x);
      return true;
    }
    case Kind::Key:
      Input::PressKey(NumberKey(action.number));
      Input::ReleaseKey(NumberKey(action.number));
      return true;
    case Kind::Axis:
      Input::SetAxis(action.text, action.x);
      return true;
    case Kind::Fire:
      Input::SetButton("Fire1", action.on);
      return true;
    case Kind::Place: {
      GameObject* object = NamedOrTagged(scene, action.text);
      if (!object) {
        *error = "no active object is named or tagged \"" + action.text + "\" in scene " + scene.name();
        return false;
      }
      Vector2 to{action.x, action.y};
      if (!action.value.empty()) {
        const GameObject* other = NamedOrTagged(scene, action.value);
        if (!other) {
          *error = "no active object is named or tagged \"" + action.value + "\" in scene " + scene.name();
          return false;
        }
        to = other->transform.position().xy();
      }
      Teleport(*object, to);
      return true;
    }
    case Kind::Joystick: {
      const std::vector<Joystick*> sticks = ShownJoysticks(scene, action.number);
      if (sticks.empty()) {
        *error = std::string("no shown ") + (action.number == 0 ? "move" : "aim") + " joystick in scene " + scene.name();
        return false;
      }
      for (Joystick* stick : sticks) {
        if (action.x == 0.0f && action.y == 0.0f) {
          stick->Release();
        } else {
          stick->SetThumb({action.x, action.y});
        }
      }
      return true;
    }
    case Kind::Pause:
      engine.SetApplicationPaused(true);
      return true;
    case Kind::Resume:
      engine.SetApplicationPaused(false);
      return true;
    case Kind::Quit:
      engine.Quit();
      return true;
  }
  return true;
}

}  // namespace gelbound
