#pragma once

#include <fstream>
#include <string>

#include "profile/ProfileText.h"

namespace gelbound::testing {

// The command line of a headless run in `data` whose profile is already
// stored, a player "Tester" holding `crystals`, with adverts removed when
// `noAds` is 1.
inline std::string StartWithProfile(const std::string& data, int crystals, int noAds = 0) {
  const std::string head = std::to_string(noAds) + "%000000%" + std::to_string(crystals) + "%";
  return "--headless --data-dir " + data + " --set-pref DATA=string:" + head + ProfileText::NewProfileBody("Tester") +
         " --set-pref Crystals=int:" + std::to_string(crystals) + " --set-pref NoAds=int:" + std::to_string(noAds);
}

// Writes `lines` as the script `name` in `data`; its path.
inline std::string WriteScript(const std::string& data, const std::string& name, const std::string& lines) {
  const std::string path = data + "/" + name;
  std::ofstream(path) << lines;
  return path;
}

// Whether `out` holds `line` as a whole line.
inline bool HasLine(const std::string& out, const std::string& line) {
  return out.rfind(line + "\n", 0) == 0 || out.find("\n" + line + "\n") != std::string::npos;
}

}  // namespace gelbound::testing
