#include "services/adverts/RewAd.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/adverts/Adverts.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "profile/StoredHead.h"

namespace gelbound {

namespace {

const OperationCall kContinuePlayOnAds{"MovePlayer", "ContinuePlayOnAds", {}};

}  // namespace

void RewAd::OnEnable() {
  Adverts* adverts = GetEngine().FindService<Adverts>();
  if (!adverts) {
    Debug::LogWarning("no advertising platform: no rewarded advert");
    return;
  }
  rewardedAd = adverts->CreateRewardedAd(RewardedUnitId);
  rewardedAd->LoadAd(AdRequest{});
  // The event may come after this component is gone (a scene load): it
  // reaches the component through a handle, which reads null by then.
  rewardedAd->AddUserEarnedRewardHandler([self = Ref<RewAd>(this)](RewardedAd& sender, const Reward& reward) {
    if (self) self->HandleUserEarnedReward(sender, reward);
  });
}

void RewAd::Start() {
  if (!_player) _player = GetScene().FindWithTag("Player");
}

void RewAd::ShowAd(int id) {
  if (IsAdLoaded()) ID = id;
  if (rewardedAd) rewardedAd->Show();
}

bool RewAd::IsAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void RewAd::HandleUserEarnedReward(RewardedAd& /*sender*/, const Reward& /*reward*/) {
  if (ID == kContinueReward) {
    ContinueThePlayer();
  } else if (ID == kCrystalsReward) {
    pref::Crystals.Set(Prefs(), SaturatingAdd(pref::Crystals.Get(Prefs()), kCrystalsPaid));
    // The menu's start loads "DATA" and its head's balance with it.
    RefreshStoredHead(Prefs());
    // Watched from a death panel, the game's time still stands: the menu
    // runs on it (its physics steps), as after the run's own Leave.
    Time::timeScale = 1.0f;
    SceneManager::LoadScene("menu");
  }
}

void RewAd::ContinueThePlayer() {
  if (!_player) {
    Debug::LogError("RewAd: no player to continue");
    return;
  }
  const OperationRegistry& operations = GetEngine().Operations();
  if (!operations.HasClass(kContinuePlayOnAds.className)) {
    Debug::LogError("RewAd: no " + kContinuePlayOnAds.className + " in this game: the player cannot continue");
    return;
  }
  _player->SetActive(true);
  std::string error;
  if (!operations.Invoke(kContinuePlayOnAds, GetScene(), _player.get(), &error)) {
    Debug::LogError("RewAd: the player cannot continue: " + error);
  }
}

void RewAd::VisitRefs(RefVisitor& visit) { visit(_player); }

void RewAd::RegisterOperations(OperationRegistry& registry) {
  registry.Class<RewAd>("RewAd").Op("ShowAd", &RewAd::ShowAd);
}

}  // namespace gelbound
