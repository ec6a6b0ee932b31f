#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Translation.h"
#include "platform/sdk/gameservices/GameServices.h"

namespace gelbound {

class PreferenceStore;

// One save a player may restore: a version the cloud keeps or one of the
// device's last profiles, with the details to choose it by.
struct SaveEntry {
  enum class Source { Cloud, Device };
  Source source = Source::Device;
  std::string label;    // "cloud, current", "cloud, replaced", "cloud, lost a conflict", "device, session start"...
  std::string details;  // ProfileSummary::OneLine, or why it cannot be read
  std::string text;     // the whole ProfileText
  bool readable = false;

  // "LABEL<TAB>DETAILS", as `gelbound profile backups` prints it; on screen,
  // where a tab has no glyph, another `separator`.
  std::string Line(const std::string& separator = "\t") const;
};

// The cloud's versions, newest first, then the device's backups, newest
// first; their labels and details worded by `words`.
std::vector<SaveEntry> ListSaves(const std::vector<SavedGameVersion>& cloud, const PreferenceStore& prefs,
                                 Wording words);

}  // namespace gelbound
