#pragma once

#include <string>
#include <vector>

#include "platform/sdk/store/Store.h"

namespace gelbound {

class Settings;

// The game's two products in the store. They belong to the maker's store
// account, so each id and price is a setting with a default:
// "store.removeAds", "store.crystals500" and their prices
// "store.removeAds.price", "store.crystals500.price".
struct StoreProductIds {
  static constexpr const char* kDefaultRemoveAds = "remove_ads";
  static constexpr const char* kDefaultCrystals500 = "crystals_500";
  static constexpr const char* kDefaultRemoveAdsPrice = "$1.99";
  static constexpr const char* kDefaultCrystals500Price = "$0.99";

  std::string removeAds;
  std::string crystals500;
  std::string removeAdsPrice;
  std::string crystals500Price;

  static StoreProductIds FromSettings(const Settings& settings);
  // What the maker's account sells, for a store that runs on this machine.
  std::vector<StoreProduct> Catalog() const;
};

}  // namespace gelbound
