#pragma once

#include <string>
#include <vector>

namespace gelbound {

class Settings;

// The keys a player can rebind in settings.cfg: "key.up", "key.down",
// "key.left", "key.right" and "key.fire", each a comma-separated list of SDL
// key names ("W, Up", "Left Ctrl, J"). Unknown names are reported and left out.
struct KeyBindings {
  std::vector<int> up;  // SDL scancodes
  std::vector<int> down;
  std::vector<int> left;
  std::vector<int> right;
  std::vector<int> fire;

  static KeyBindings FromSettings(const Settings& settings);
  // The scancodes of a comma-separated list of key names.
  static std::vector<int> Parse(const std::string& names);
};

}  // namespace gelbound
