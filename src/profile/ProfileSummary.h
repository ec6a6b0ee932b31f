#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Translation.h"
#include "profile/ProfileProgress.h"

namespace gelbound {

// What a player tells two saves apart by: read from a whole ProfileText
// without touching the menu's holders or the preference store.
struct ProfileSummary {
  std::string nickname;
  int coins = 0;
  int crystals = 0;
  std::array<int, kClassCount> classLevels{};
  int dungeon = 0;

  // Nothing for a text that does not load completely.
  static std::optional<ProfileSummary> Of(std::string_view profileText);

  // Lines for a details panel: the nickname, coins and crystals, each
  // class's level, the dungeon level, then "Played: " and "Saved: " with
  // the texts given, worded by `words`.
  std::string Describe(const std::string& played, const std::string& saved, Wording words) const;
  // The same on one line, for lists.
  std::string OneLine(const std::string& played, const std::string& saved, Wording words) const;
};

// "2 h 05 min", "1 min", "0 min": played time in whole minutes.
std::string PlayedTimeText(long long milliseconds, Wording words);

}  // namespace gelbound
