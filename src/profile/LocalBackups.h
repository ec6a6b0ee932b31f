#pragma once

#include <string>
#include <vector>

namespace gelbound {

class PreferenceStore;

struct LocalBackup {
  std::string savedAt;  // the device's local date and time
  std::string why;      // "session start", "before a restore", ...
  std::string text;     // the whole ProfileText
};

// The device's last profiles, kept in the preference store so that nothing
// a restore or a choice between saves replaces is lost: the newest kKept
// (pref::backup, a ring).
class LocalBackups {
 public:
  static constexpr int kKept = 10;

  // Keeps `text` unless it is the newest backup already.
  static void Keep(PreferenceStore& prefs, const std::string& text, const std::string& why, const std::string& savedAt);
  // Newest first.
  static std::vector<LocalBackup> List(const PreferenceStore& prefs);

  // The keys a device's profile and its backups live under: what is worth
  // reading back from a store set aside as damaged.
  static std::vector<std::string> Keys();
  // Keeps the backups of a damaged store, and its profile as the newest of
  // them: the fresh store that replaced it still offers those.
  static void KeepFromDamaged(PreferenceStore& prefs, const PreferenceStore& damaged);
};

}  // namespace gelbound
