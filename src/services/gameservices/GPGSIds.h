#pragma once

#include <array>
#include <string>

#include "platform/sdk/gameservices/GameServicesCatalog.h"

namespace gelbound {

class Settings;

// The game's achievement and leaderboard identifiers on the game services.
// The values belong to the maker's account, so each is a setting: "gpgs."
// followed by the constant's name (for example "gpgs.achievement_first_blood"),
// by default the constant's name itself.
struct GPGSIds {
  static constexpr int kAchievementCount = 15;

  std::string achievement_first_purchase;
  std::string achievement_first_blood;
  std::string achievement_full_health;
  std::string achievement_immortal;
  std::string achievement_super_damage;
  std::string achievement_speed_shooter;
  std::string achievement_velocity_bullet;
  std::string achievement_runner;
  std::string achievement_full_flight;
  std::string achievement_100_xp;
  std::string achievement_1000_xp;
  std::string achievement_10000_xp;
  std::string achievement_100000_xp;
  std::string achievement_696969_xp;
  std::string achievement_1000000_xp;
  std::string leaderboard_the_best_players;
  std::string leaderboard_dungeon;

  static GPGSIds FromSettings(const Settings& settings);

  // By achievement number, 0 to 14, as the keys "ach_0" to "ach_14" count them.
  std::array<std::string, kAchievementCount> Achievements() const;
  // The account's definitions with the titles their screens show.
  GameServicesCatalog Catalog() const;
};

}  // namespace gelbound
