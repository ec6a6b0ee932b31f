/*
 * Merges the cloud's versions and the device's backups into one list of entries, passing both
 * through Entry. There the profile text is parsed, and the outcome sets whether the entry is
 * readable and how its details are worded. A text that does not load stays in the list with its
 * save time.
 */
#include "profile/SaveList.h"

#include "profile/LocalBackups.h"
#include "profile/ProfileSummary.h"

namespace gelbound {

namespace {

constexpr std::string_view kSavedAt = "Saved game at ";

SaveEntry Entry(SaveEntry::Source source, std::string label, std::string text, long long playedMs,
                const std::string& saved, Wording words) {
  SaveEntry entry{source, std::move(label), "", std::move(text), false};
  // Reads entry.text because the parameter has already been moved from.
  const auto summary = ProfileSummary::Of(entry.text);
  entry.readable = summary.has_value();
  // A negative played time means it is not known, as for device backups, which pass -1;
  // PlayedTimeText would show it as 0 minutes.
  entry.details =
      summary ? summary->OneLine(playedMs < 0 ? words(N_("unknown")) : PlayedTimeText(playedMs, words), saved, words)
              : Placed(words(N_("cannot be read (saved %1)")), {saved});
  return entry;
}

}  // namespace

std::string SaveEntry::Line(const std::string& separator) const { return label + separator + details; }

std::vector<SaveEntry> ListSaves(const std::vector<SavedGameVersion>& cloud, const PreferenceStore& prefs,
                                 Wording words) {
  std::vector<SaveEntry> entries;
  for (const SavedGameVersion& v : cloud) {
    std::string_view saved = v.description;
    // The details already say "Saved: ", so the prefix is cut; a description without it is kept
    // whole.
    if (saved.starts_with(kSavedAt)) saved.remove_prefix(kSavedAt.size());
    entries.push_back(Entry(SaveEntry::Source::Cloud, words(v.current ? N_("cloud, current") : N_("cloud, kept")),
                            std::string(v.data.begin(), v.data.end()), v.totalTimePlayed.count(), std::string(saved),
                            words));
  }
  // A backup keeps why it was made in English, as the device stored it.
  for (const LocalBackup& backup : LocalBackups::List(prefs)) {
    entries.push_back(Entry(SaveEntry::Source::Device, Placed(words(N_("device, %1")), {words(backup.why)}),
                            backup.text, -1, backup.savedAt, words));
  }
  return entries;
}

}  // namespace gelbound
