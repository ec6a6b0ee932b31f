/*
 * Turns the comma-separated key names of five settings into lists of SDL scancodes. FromSettings
 * reads each setting with a built-in default and passes the text to Parse, which cuts it at
 * commas, trims each piece and asks SDL for its code.
 */
#include "app/KeyBindings.h"

#include <SDL.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace gelbound {

namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<int> KeyBindings::Parse(const std::string& names) {
  std::vector<int> codes;
  std::istringstream in(names);
  for (std::string name; std::getline(in, name, ',');) {
    // Without the trim, "W, Up" would look up " Up" with its leading space.
    name = Trim(name);
    // Empty pieces, as in "W,,Up", are dropped without a warning.
    if (name.empty()) continue;
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) {
      Debug::LogWarning("settings: unknown key name \"" + name + "\"");
      continue;
    }
    codes.push_back(code);
  }
  return codes;
}

KeyBindings KeyBindings::FromSettings(const Settings& settings) {
  KeyBindings keys;
  keys.up = Parse(settings.GetString("key.up", "W, Up"));
  keys.down = Parse(settings.GetString("key.down", "S, Down"));
  keys.left = Parse(settings.GetString("key.left", "A, Left"));
  keys.right = Parse(settings.GetString("key.right", "D, Right"));
  keys.fire = Parse(settings.GetString("key.fire", "Left Ctrl, J"));
  return keys;
}

}  // namespace gelbound
