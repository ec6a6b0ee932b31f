#include "profile/ProfileSummary.h"

#include <cstdio>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "profile/ProfileHead.h"
#include "profile/ProfileInventory.h"
#include "profile/ProfileText.h"

namespace gelbound {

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

std::string ProfileSummary::Describe(const std::string& played, const std::string& saved) const {
  std::string classes;
  for (int c = 0; c < kClassCount; ++c) {
    classes += (c ? ", " : "") + std::string(kClassNames[c]) + " " + std::to_string(classLevels[c]);
  }
  return nickname + "\nCoins: " + std::to_string(coins) + "\nCrystals: " + std::to_string(crystals) + "\n" + classes +
         "\nDungeon: " + std::to_string(dungeon) + "\nPlayed: " + played + "\nSaved: " + saved;
}

std::string ProfileSummary::OneLine(const std::string& played, const std::string& saved) const {
  std::string line = Describe(played, saved);
  for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at)) line.replace(at, 1, " | ");
  return line;
}

std::string PlayedTimeText(long long milliseconds) {
  const long long minutes = std::max(0LL, milliseconds) / 60000;
  if (minutes < 60) return std::to_string(minutes) + " min";
  char text[48];
  std::snprintf(text, sizeof text, "%lld h %02lld min", minutes / 60, minutes % 60);
  return text;
}

}  // namespace gelbound
