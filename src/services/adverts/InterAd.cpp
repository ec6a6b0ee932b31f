/*
 * Creates and loads one interstitial advert when enabled, and shows it on request, also through
 * the registered operation "ShowAd". Without an advertising service the pointer stays empty.
 */
#include "services/adverts/InterAd.h"

#include "platform/core/Log.h"
#include "platform/core/OperationRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/adverts/Adverts.h"

namespace gelbound {

void InterAd::OnEnable() {
  Adverts* adverts = GetEngine().FindService<Adverts>();
  if (!adverts) {
    Debug::LogWarning("no advertising platform: no interstitial advert");
    return;
  }
  interstitialAd = adverts->CreateInterstitialAd(interstitialUnitId);
  interstitialAd->LoadAd(AdRequest{});
}

void InterAd::ShowAd() {
  // A request made before loading finishes is dropped, not kept for later.
  if (IsAdLoaded()) interstitialAd->Show();
}

bool InterAd::IsAdLoaded() const { return interstitialAd && interstitialAd->IsLoaded(); }

void InterAd::RegisterOperations(OperationRegistry& registry) {
  registry.Class<InterAd>("InterAd").Op("ShowAd", &InterAd::ShowAd);
}

}  // namespace gelbound
