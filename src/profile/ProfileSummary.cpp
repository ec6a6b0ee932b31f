/*
 * Loads a whole profile text into throwaway holders and an in-memory store, copies out the few
 * values that tell two saves apart, and words them for display. Describe lays the values out over
 * several lines and OneLine is derived from its result, so a line added to Describe shows up in
 * both. Labels pass through the caller's wording function before their values are put in.
 */
#include "profile/ProfileSummary.h"

#include <cstdio>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileText.h"

namespace gelbound {

namespace {

std::string Count(Wording words, const char* pattern, int value) {
  return Placed(words(pattern), {std::to_string(value)});
}

}  // namespace

std::optional<ProfileSummary> ProfileSummary::Of(std::string_view profileText) {
  const std::vector<std::string> pieces = ProfileText::Split(profileText);
  MemoryPreferenceStore head;
  ProfileProgress progress;
  ProfileInventory possessions;
  if (ProfileHead::StorePieces(pieces, head) || ProfileText::ReadBody(pieces[3], progress, possessions)) {
    return std::nullopt;
  }
  ProfileSummary summary;
  summary.nickname = progress.Nickname;
  summary.coins = progress.Progress[0];
  summary.crystals = ProfileHead::Read(head).Crystals;
  for (int c = 0; c < kClassCount; ++c) summary.classLevels[c] = progress.ProgressClass[c][0];
  summary.dungeon = progress.Dungeon;
  return summary;
}

std::string ProfileSummary::Describe(const std::string& played, const std::string& saved, Wording words) const {
  std::string classes;
  for (int c = 0; c < kClassCount; ++c) {
    classes += (c ? ", " : "") + words(kClassNames[c]) + " " + std::to_string(classLevels[c]);
  }
  return nickname + "\n" + Count(words, N_("Coins: %1"), coins) + "\n" + Count(words, N_("Crystals: %1"), crystals) +
         "\n" + classes + "\n" + Count(words, N_("Dungeon: %1"), dungeon) + "\n" +
         Placed(words(N_("Played: %1")), {played}) + "\n" + Placed(words(N_("Saved: %1")), {saved});
}

std::string ProfileSummary::OneLine(const std::string& played, const std::string& saved, Wording words) const {
  std::string line = Describe(played, saved, words);
  // The search resumes at the " | " just inserted, which holds no line break, so each pass leaves
  // one break fewer and the loop ends.
  for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at)) line.replace(at, 1, " | ");
  return line;
}

std::string PlayedTimeText(long long milliseconds, Wording words) {
  // Negative times count as 0 and the division drops started minutes: 7500000 ms gives 125
  // minutes, which is worded as 2 h 05 min.
  const long long minutes = std::max(0LL, milliseconds) / 60000;
  if (minutes < 60) return Placed(words(N_("%1 min")), {std::to_string(minutes)});
  char twoDigits[8];
  std::snprintf(twoDigits, sizeof twoDigits, "%02lld", minutes % 60);
  return Placed(words(N_("%1 h %2 min")), {std::to_string(minutes / 60), twoDigits});
}

}  // namespace gelbound
