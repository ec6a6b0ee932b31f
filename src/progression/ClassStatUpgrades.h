#pragma once

#include <string_view>

namespace gelbound {

// What raising a class stat one level costs and gives, by stat id. Prices
// grow with the stat's level L: L times the stat's factors.
class ClassStatUpgrades {
 public:
  struct Price {
    long long xp;  // upgrade experience
    long long coins;
  };

  // What a level-up at level L requires and takes.
  static Price Charged(int statId, int level);
  // What the level-up button shows. Attack Speed shows less experience than
  // it takes (250 x L against 350 x L); every other stat shows what it takes.
  static Price Shown(int statId, int level);
  // The stat value's random growth for one level.
  static double DrawIncrement(int statId);
  // The unit shown after the stat's numbers on the class screen: "%" or "".
  static std::string_view Unit(int statId);
};

}  // namespace gelbound
