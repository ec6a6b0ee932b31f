#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Translation.h"

namespace gelbound {

class Button;
class RewAd;
class Text;

// Keeps a rewarded-advert button honest: tappable with `readyText` while
// `rewAd` has an advert loaded, greyed with "No advert available" while it
// has none.
class RewAdButton : public ComponentOf<RewAdButton> {
 public:
  static constexpr const char* kNoAdvertText = N_("No advert available");

  Ref<RewAd> rewAd;
  Ref<Button> button;
  Ref<Text> label;
  std::string readyText;

  // Shown again (a panel opened), it tells the truth at once.
  void OnEnable() override;
  void Update() override;

  void VisitRefs(RefVisitor& visit) override;

 private:
  void Refresh();
};

}  // namespace gelbound
