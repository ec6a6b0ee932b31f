#pragma once

#include <array>
#include <string>

#include "platform/core/Translation.h"
#include "profile/StatTable.h"

namespace gelbound {

inline constexpr int kClassCount = 3;
// The classes' names, in class order.
inline constexpr std::array<const char*, kClassCount> kClassNames{N_("Mage"), N_("Archer"), N_("Swordsman")};

// The class part of a profile, as UIdataControll holds it and the
// ProfileText carries it: classes 0 to 2 ("Mage", "Archer", "Swordsman"),
// stats by stat id. The initial values are those before any load.
struct ProfileProgress {
  std::string Nickname;
  int Dungeon = -1;  // the dungeon level; 1 in a new profile
  // [0] the coins; [1] a counter the game carries through the text unchanged.
  std::array<int, 2> Progress{};
  // Per class: [0] class level, [1] class experience, [2] upgrade experience.
  std::array<std::array<int, 3>, kClassCount> ProgressClass{};
  std::array<std::array<int, kStatCount>, kClassCount> ClassStateLvl{};       // stat levels
  std::array<std::array<double, kStatCount>, kClassCount> ClassStateParam{};  // stat base values

  // Back to the values before any load.
  void ResetProfile() { *this = ProfileProgress{}; }

  bool operator==(const ProfileProgress&) const = default;
};

}  // namespace gelbound
