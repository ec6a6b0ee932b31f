#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/OperationRegistry.h"

namespace gelbound {

// One timed action of a test script.
struct ScriptAction {
  enum class Kind { Press, Click, Call, Type, Choose, Slide, Key, Axis, Fire, Joystick, Place, Pause, Resume, Quit };

  Kind kind = Kind::Press;
  int line = 0;
  double at = 0.0;    // simulated seconds from the start of the run
  std::string text;   // press: label or name; call: label; type, choose, slide: widget name; axis: axis name;
                      // place: the object's name or tag
  std::string value;  // type: the text typed; place: the name or tag of the object to go to (empty: to x, y)
  OperationCall call;
  int number = 0;  // key: 1..6; joystick: 0 move, 1 aim; choose: option index
  float x = 0.0f;  // slide: the value; axis, joystick: the reading; click: the layout pixel; place: the world point
  float y = 0.0f;
  bool on = false;
};

// A script: "wait S", "press LABEL_OR_NAME", "click X Y [double]", "call LABEL", "type NAME TEXT",
// "choose NAME INDEX", "slide NAME VALUE", "key N", "axis Horizontal|Vertical V", "fire on|off",
// "joystick move|aim X Y", "place NAME_OR_TAG X Y|OTHER", "pause", "resume", "quit"; blank lines and "#"
// comments. Every line is checked before the run starts.
class Script {
 public:
  // The script, or nullopt with "script FILE:LINE: reason" in `error`.
  static std::optional<Script> Load(const std::string& path, const OperationRegistry& registry, std::string* error);
  static std::optional<Script> Parse(const std::string& name, const std::string& text,
                                     const OperationRegistry& registry, std::string* error);

  const std::vector<ScriptAction>& Actions() const { return actions_; }
  double Length() const { return length_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::vector<ScriptAction> actions_;
  double length_ = 0.0;
};

}  // namespace gelbound
