#pragma once

#include <string>

namespace gelbound {

class Settings;

// The game's advert units. They belong to the maker's advertising account,
// so each is a setting with a default: "ads.interstitialUnitId" and
// "ads.rewardedUnitId".
struct AdUnitIds {
  static constexpr const char* kDefaultInterstitial = "house-interstitial";
  static constexpr const char* kDefaultRewarded = "house-rewarded";

  std::string interstitial;
  std::string rewarded;

  static AdUnitIds FromSettings(const Settings& settings);
};

}  // namespace gelbound
