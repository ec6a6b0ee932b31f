#pragma once

#include <array>
#include <string>

#include "platform/core/Translation.h"

namespace gelbound {

// The arena's elements and buffs as the lobby offers them and the market
// sells them, with the ids of their pictures.
inline constexpr std::array<const char*, 5> kElementNames{N_("Fire"), N_("Ice"), N_("Poison"), N_("Water"),
                                                          N_("Lightning")};
inline constexpr std::array<const char*, 2> kBuffNames{N_("Swift"), N_("Stoneskin")};
// Map 1 is the meadow floor of the arena; map 2 the developer's map.
inline constexpr std::array<const char*, 2> kMapNames{N_("Stone"), N_("Meadow")};

inline std::string ElementPicture(int element) { return "element/" + std::to_string(element); }
inline std::string BuffPicture(int buff) { return "buff/" + std::to_string(buff); }

// Market items 0 to 3 unlock elements 1 to 4 (element 0 is always open);
// items 4 and 5 unlock buffs 0 and 1.
inline constexpr int kFirstLockedElement = 1;
inline constexpr int kFirstBuffItem = 4;

}  // namespace gelbound
