#pragma once

#include <array>
#include <string_view>
#include "platform/core/Translation.h"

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
    {"st00:", N_("HP"), false, false},
    {"st01:", N_("Energy"), false, false},
    {"st02:", N_("Defense"), true, true},
    {"st03:", N_("Regeneration"), false, false},
    {"st04:", N_("Energy Regen"), false, false},
    {"st05:", N_("Damage"), false, false},
    {"st06:", N_("Attack Speed"), true, false},
    {"st07:", N_("Crit chance"), true, true},
    {"st08:", N_("Crit damage"), true, true},
    {"st09:", N_("Movement Speed"), true, false},
    {"st10:", N_("Luck"), true, true},
}};

}  // namespace gelbound
