/*
 * Stores profile texts in a ring of preference slots, one string per slot with the date, the
 * reason and the text on separate lines. Keep writes at the next-slot index and then advances it;
 * List walks backwards from that same index, so the order of the backups rests on it.
 */
#include "profile/LocalBackups.h"

#include "platform/core/Translation.h"
#include "profile/PrefKeys.h"

namespace gelbound {

namespace {

// "SAVED_AT\nWHY\nTEXT": neither a date nor a ProfileText holds a line break.
std::string Encode(const LocalBackup& backup) { return backup.savedAt + "\n" + backup.why + "\n" + backup.text; }

// Fills `backup` only when both line breaks are there; with fewer it returns false and List skips
// the slot.
bool Decode(const std::string& value, LocalBackup* backup) {
  const std::size_t first = value.find('\n');
  const std::size_t second = first == std::string::npos ? first : value.find('\n', first + 1);
  if (second == std::string::npos) return false;
  backup->savedAt = value.substr(0, first);
  backup->why = value.substr(first + 1, second - first - 1);
  backup->text = value.substr(second + 1);
  return true;
}

// A stored index outside 0 to 9 restarts at 0, as it would name a key outside the ring.
int NextSlot(const PreferenceStore& prefs) {
  const int next = pref::backupNext.Get(prefs);
  return next >= 0 && next < LocalBackups::kKept ? next : 0;
}

}  // namespace

void LocalBackups::Keep(PreferenceStore& prefs, const std::string& text, const std::string& why,
                        const std::string& savedAt) {
  if (text.empty()) return;
  const std::vector<LocalBackup> kept = List(prefs);
  if (!kept.empty() && kept.front().text == text) return;
  const int slot = NextSlot(prefs);
  pref::backup(slot).Set(prefs, Encode({savedAt, why, text}));
  pref::backupNext.Set(prefs, (slot + 1) % kKept);
}

std::vector<LocalBackup> LocalBackups::List(const PreferenceStore& prefs) {
  std::vector<LocalBackup> backups;
  const int next = NextSlot(prefs);
  // With next at 3 this visits slots 2, 1, 0, then 9 down to 3, the oldest; adding kKept keeps the
  // index from going negative.
  for (int i = 1; i <= kKept; ++i) {
    const PrefKey<std::string> key = pref::backup((next - i + kKept) % kKept);
    LocalBackup backup;
    if (key.Exists(prefs) && Decode(key.Get(prefs), &backup)) backups.push_back(std::move(backup));
  }
  return backups;
}

std::vector<std::string> LocalBackups::Keys() {
  std::vector<std::string> keys{pref::DATA.name, pref::savedAt.name, pref::backupNext.name};
  for (int slot = 0; slot < kKept; ++slot) keys.push_back(pref::backup(slot).name);
  return keys;
}

void LocalBackups::KeepFromDamaged(PreferenceStore& prefs, const PreferenceStore& damaged) {
  const std::vector<LocalBackup> kept = List(damaged);
  // Runs oldest first, because Keep makes whatever it stores the newest; newest first would
  // reverse the history.
  for (auto backup = kept.rbegin(); backup != kept.rend(); ++backup) {
    Keep(prefs, backup->text, backup->why, backup->savedAt);
  }
  Keep(prefs, pref::DATA.Get(damaged), N_("last profile of the damaged store"), pref::savedAt.Get(damaged));
}

}  // namespace gelbound
