/*
 * Turns a script's text into a list of actions stamped with simulated seconds. Load reads the file
 * and hands it to Parse, which skips blank and "#" lines, splits off the first word and lets
 * ParseLine check the rest and fill one action. A clock shared by reference moves only on "wait"
 * and on a double click, so actions between two waits have the same time. The first bad line ends
 * the parse with its number in the error.
 */
#include "app/Script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/FloatText.h"

namespace gelbound {

namespace {

// Simulated seconds between the two clicks of a double click.
constexpr double kDoubleClickGap = 0.15;

// "\r" counts as blank because getline leaves it at the end of a line from a file with "\r\n"
// breaks.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The first word and the rest of the line.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
  // Expects `s` already trimmed, since a leading blank would give an empty first word. Spaces
  // inside the rest survive: "Nick  Ann Lee" gives "Nick" and "Ann Lee".
  const auto space = s.find_first_of(" \t");
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

bool ParseFloat(const std::string& text, float& out) {
  // On failure `out` keeps its old value.
  const std::optional<float> value = FloatText::ReadFloat(text);
  if (value) out = *value;
  return value.has_value();
}

// The whole text has to be the number: "3x" fails because reading stops before `end`, and
// from_chars takes no leading "+".
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

bool ParseDouble(const std::string& text, double& out) {
  const std::optional<double> value = FloatText::ReadDouble(text);
  if (value) out = *value;
  return value.has_value();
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
    // A wait makes no action of its own. It moves the clock and returns, and Parse drops the
    // unfilled action.
    if (words.size() != 1 || !ParseDouble(words[0], s) || s < 0.0) return "wait expects a number of seconds";
    clock += s;
    return "";
  }
  // The time is the sum of the waits so far, plus any double-click gaps: "wait 2", "press A",
  // "wait 0.5", "press B" puts A at 2 and B at 2.5.
  action.at = clock;
  if (verb == "press") {
    // The whole rest is taken, not one word, so a label may contain spaces.
    if (rest.empty()) return "press expects a button's label or name";
    action.kind = Kind::Press;
    action.text = rest;
  } else if (verb == "click") {
    if ((words.size() != 2 && !(words.size() == 3 && words[2] == "double")) || !ParseFloat(words[0], action.x) ||
        !ParseFloat(words[1], action.y)) {
      return "click expects a layout pixel X Y and, for a double click, \"double\"";
    }
    action.kind = Kind::Click;
    // Marks a double click only until Parse splits it into two single clicks.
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
    // Split from `rest`, not from `words`, to keep the spacing inside the text. Only the name is
    // required; "type Nick" gives an empty text.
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
    // One character between '1' and '6', so "12" and "7" are both refused and the subtraction
    // below gives 1 to 6.
    if (words.size() != 1 || words[0].size() != 1 || words[0][0] < '1' || words[0][0] > '6') {
      return "key expects a number key from 1 to 6";
    }
    action.kind = Kind::Key;
    action.number = words[0][0] - '0';
  } else if (verb == "axis") {
    if (words.size() != 2 || (words[0] != "Horizontal" && words[0] != "Vertical") || !ParseFloat(words[1], action.x)) {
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
    // Three words need two numbers, two words need a name: "place A 3 4" sets x and y, "place A B"
    // sets value to "B", while "place A 3" and "place A B 4" are refused.
    const bool toPoint = words.size() == 3 && ParseFloat(words[1], action.x) && ParseFloat(words[2], action.y);
    float lone = 0.0f;  // a lone number is half a point, not an object
    if (!toPoint && (words.size() != 2 || ParseFloat(words[1], lone))) {
      return "place expects an object's name or tag and a world point X Y or another object";
    }
    action.kind = Kind::Place;
    action.text = words[0];
    // Left empty for a point, which is how the two forms are told apart later.
    if (!toPoint) action.value = words[1];
  } else if (verb == "pause" || verb == "resume" || verb == "quit") {
    if (!rest.empty()) return verb + " takes nothing after it";
    action.kind = verb == "pause" ? Kind::Pause : verb == "resume" ? Kind::Resume : Kind::Quit;
  } else {
    return "unknown action \"" + verb + "\"";
  }
  return "";
}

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

// `error` must not be null: a bad line writes its reason there. No partial script is returned.
std::optional<Script> Script::Parse(const std::string& name, const std::string& text, const OperationRegistry& registry,
                                    std::string* error) {
  Script script;
  script.name_ = name;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  double clock = 0.0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so the number matches the line in the
    // file.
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
      // Moves the clock as well as this click: at clock 2 the clicks fall at 2 and 2.15, and the
      // next action comes no earlier than 2.15.
      action.at = clock += kDoubleClickGap;
    }
    script.actions_.push_back(std::move(action));
  }
  // Includes waits after the last action: "press A", then "wait 3" gives a length of 3 although A
  // is at 0.
  script.length_ = clock;
  return script;
}

}  // namespace gelbound
