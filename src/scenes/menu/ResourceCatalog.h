#pragma once

#include <string>
#include <vector>

namespace gelbound {

// What the 13 resource ids are called and look like: 0-8 materials that
// monsters drop (and the shop buys), 9-12 the gems of rarity 0 to 3 that
// equipment upgrades take.
struct ResourceCatalog {
  static constexpr int kIds = 13;

  static const std::vector<std::string>& Names();
  // Picture ids "resource/0" to "resource/12".
  static std::vector<std::string> Pictures();
};

}  // namespace gelbound
