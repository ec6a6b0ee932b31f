#include "profile/SaveList.h"

#include "profile/LocalBackups.h"
#include "profile/ProfileSummary.h"

namespace gelbound {

namespace {

constexpr std::string_view kSavedAt = "Saved game at ";

SaveEntry Entry(SaveEntry::Source source, std::string label, std::string text, long long playedMs,
                const std::string& saved) {
  SaveEntry entry{source, std::move(label), "", std::move(text), false};
  const auto summary = ProfileSummary::Of(entry.text);
  entry.readable = summary.has_value();
  entry.details = summary ? summary->OneLine(playedMs < 0 ? "unknown" : PlayedTimeText(playedMs), saved)
                          : "cannot be read (saved " + saved + ")";
  return entry;
}

}  // namespace

std::string SaveEntry::Line(const std::string& separator) const { return label + separator + details; }

std::vector<SaveEntry> ListSaves(const std::vector<SavedGameVersion>& cloud, const PreferenceStore& prefs) {
  std::vector<SaveEntry> entries;
  for (const SavedGameVersion& v : cloud) {
    std::string_view saved = v.description;
    if (saved.starts_with(kSavedAt)) saved.remove_prefix(kSavedAt.size());
    entries.push_back(Entry(SaveEntry::Source::Cloud, v.current ? "cloud, current" : "cloud, kept",
                            std::string(v.data.begin(), v.data.end()), v.totalTimePlayed.count(), std::string(saved)));
  }
  for (const LocalBackup& backup : LocalBackups::List(prefs)) {
    entries.push_back(Entry(SaveEntry::Source::Device, "device, " + backup.why, backup.text, -1, backup.savedAt));
  }
  return entries;
}

}  // namespace gelbound
