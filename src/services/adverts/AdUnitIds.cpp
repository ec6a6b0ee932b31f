/*
 * Reads both advert unit ids from the settings, using the built-in default for a missing one.
 */
#include "services/adverts/AdUnitIds.h"

#include "platform/core/Settings.h"

namespace gelbound {

AdUnitIds AdUnitIds::FromSettings(const Settings& settings) {
  return {settings.GetString("ads.interstitialUnitId", kDefaultInterstitial),
          settings.GetString("ads.rewardedUnitId", kDefaultRewarded)};
}

}  // namespace gelbound
