#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace gelbound {

class InterstitialAd;
class OperationRegistry;

// Holds one interstitial advert: loaded when the component is switched on
// and never again after it has shown; the next load of the scene brings a
// new one.
class InterAd : public ComponentOf<InterAd> {
 public:
  std::string interstitialUnitId;
  std::shared_ptr<InterstitialAd> interstitialAd;

  void OnEnable() override;
  // Shows the advert if it has loaded; otherwise nothing happens. The
  // player's death calls it.
  void ShowAd();
  bool IsAdLoaded() const;

  static void RegisterOperations(OperationRegistry& registry);
};

}  // namespace gelbound
