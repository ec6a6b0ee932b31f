#pragma once

#include <string>

#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

class Button;
class GameObject;
class RewAd;
class Scene;

// The scene's advert holders on one object "Ads": a RewAd and, with
// `interstitial`, an InterAd, their advert units from the settings
// (services/AdUnitIds.h). `player` is the object a continue by advert
// revives (RewAd finds the one tagged "Player" when it is not given).
GameObject* BuildAdverts(Scene& scene, bool interstitial, GameObject* player = nullptr);

// A rewarded-advert button at `box` in `parent`: it shows `rewAd`'s advert
// for `rewardId` (RewAd::kCrystalsReward or kContinueReward) and reads
// `caption`, greyed with "No advert available" while no advert has loaded.
Button* AddRewardedAdButton(Scene& scene, GameObject* parent, const std::string& name, Box box,
                            const std::string& caption, RewAd& rewAd, int rewardId);

}  // namespace gelbound
