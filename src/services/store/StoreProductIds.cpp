/*
 * Reads the ids and prices from the settings, and lists them as products with titles.
 */
#include "services/store/StoreProductIds.h"

#include "platform/core/Settings.h"
#include "platform/core/Translation.h"

namespace gelbound {

// The values follow the order of the fields; all four are strings, so a swapped pair would still
// compile.
StoreProductIds StoreProductIds::FromSettings(const Settings& settings) {
  return {settings.GetString("store.removeAds", kDefaultRemoveAds),
          settings.GetString("store.crystals500", kDefaultCrystals500),
          settings.GetString("store.removeAds.price", kDefaultRemoveAdsPrice),
          settings.GetString("store.crystals500.price", kDefaultCrystals500Price)};
}

std::vector<StoreProduct> StoreProductIds::Catalog() const {
  return {{removeAds, N_("Remove ads"), removeAdsPrice}, {crystals500, N_("500 crystals"), crystals500Price}};
}

}  // namespace gelbound
