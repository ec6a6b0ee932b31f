#pragma once

#include <array>
#include <string_view>

namespace gelbound {

// The shop's fixed offer: ten catalogue entries bought with coins (entries
// 0 to 3 are the gems of rarity 0 to 3, the rest ready-made rarity-2
// pieces at level 1), and the coins paid for a whole stack of each
// material, resource ids 0 to 8. Gems cannot be sold.
struct TradeCatalogue {
  static constexpr int kEntries = 10;
  static constexpr int kLastGemEntry = 3;  // entries up to here give a resource, later ones a piece
  static constexpr int kSellable = 9;

  static constexpr std::array<int, kEntries> kPrices{400, 400, 400, 400, 4600, 5200, 8100, 7400, 7400, 7400};
  // The ItemText or EquipmentText of what each entry gives; "3,5" is kept as
  // written, a decimal comma, whatever the device's number settings.
  static constexpr std::array<std::string_view, kEntries> kBuyObjects{
      "#0009c1e;",
      "#0010c1e;",
      "#0011c1e;",
      "#0012c1e;",
      "#0002c1est00:70wst01:10wst02:4w;",
      "#0006c1est00:40wst02:3,5wst09:1w;",
      "#0010c1est07:4wst08:40wst10:20w;",
      "#0014c1est05:70wst06:5wst07:4w;",
      "#0018c1est05:70wst06:5wst07:4w;",
      "#0022c1est05:70wst06:5wst07:4w;",
  };
  static constexpr std::array<int, kSellable> kSellCoins{15, 20, 30, 35, 40, 50, 60, 70, 75};
};

}  // namespace gelbound
