#pragma once

#include <string>
#include <vector>

namespace gelbound {

// What the maker's game-services account defines: every achievement and
// leaderboard by identifier, with the title its screen shows.
struct GameServicesCatalog {
  struct Entry {
    std::string id;
    std::string title;
  };

  std::vector<Entry> achievements;
  std::vector<Entry> leaderboards;
};

}  // namespace gelbound
