#pragma once

#include <array>
#include <string_view>

namespace gelbound {

// The eleven stat ids shared by class stats and equipment stats: the class
// arrays of the profile, the "st(" N "):" hand-over keys and the StatsText
// entries are all indexed by them.
inline constexpr int kStatCount = 11;

// The ids a run checks its class by.
inline constexpr int kHealthStat = 0;
inline constexpr int kAttackSpeedStat = 6;
inline constexpr int kMovementSpeedStat = 9;

struct StatInfo {
  std::string_view tag;    // how an entry of this id starts in a StatsText
  std::string_view label;  // the name in item descriptions
  bool fractional;         // read with the fractional read; whole-number stats with the integer read
  bool percent;            // "%" after the value in item descriptions
};

inline constexpr std::array<StatInfo, kStatCount> kStats{{
    {"st00:", "HP", false, false},
    {"st01:", "Energy", false, false},
    {"st02:", "Defense", true, true},
    {"st03:", "Regeneration", false, false},
    {"st04:", "Energy Regen", false, false},
    {"st05:", "Damage", false, false},
    {"st06:", "Attack Speed", true, false},
    {"st07:", "Crit chance", true, true},
    {"st08:", "Crit damage", true, true},
    {"st09:", "Movement Speed", true, false},
    {"st10:", "Luck", true, true},
}};

}  // namespace gelbound
