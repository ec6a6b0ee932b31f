#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class OperationRegistry;
class RewardedAd;
struct Reward;

// Holds one rewarded advert, loaded when the component is switched on and
// never again after it has shown; the next load of the scene brings a new
// one. The rewarded-advert buttons call ShowAd with what the reward is for:
// 0 pays 100 crystals (into the stored profile's head as well, which the
// menu's start would otherwise load over them) and returns to the menu, 1
// continues the arena run.
//
// Continuing reaches the player through the operation registry rather than
// its header: `_player` (set up with the scene, else the object tagged
// "Player" when the component starts) is shown again and its registered
// operation "MovePlayer.ContinuePlayOnAds()" is invoked. A scene whose
// player has no such operation logs an error and nothing else happens.
class RewAd : public ComponentOf<RewAd> {
 public:
  static constexpr int kCrystalsReward = 0;
  static constexpr int kContinueReward = 1;
  static constexpr int kCrystalsPaid = 100;

  std::string RewardedUnitId;
  int ID = kCrystalsReward;
  ObjectRef _player;
  std::shared_ptr<RewardedAd> rewardedAd;

  void OnEnable() override;
  void Start() override;
  // Remembers `id` only when the advert has loaded; asks to show it in any
  // case (an advert that has not loaded shows nothing).
  void ShowAd(int id);
  void HandleUserEarnedReward(RewardedAd& sender, const Reward& reward);
  // Whether a rewarded button can offer the advert.
  bool IsAdLoaded() const;

  void VisitRefs(RefVisitor& visit) override;
  static void RegisterOperations(OperationRegistry& registry);

 private:
  void ContinueThePlayer();
};

}  // namespace gelbound
