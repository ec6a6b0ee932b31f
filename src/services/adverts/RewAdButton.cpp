/*
 * Polls the advert when enabled and again at every update, so the button and its caption follow a
 * load or a showing without an event.
 */
#include "services/adverts/RewAdButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/adverts/RewAd.h"

namespace gelbound {

void RewAdButton::OnEnable() { Refresh(); }

void RewAdButton::Update() { Refresh(); }

void RewAdButton::Refresh() {
  const bool ready = rewAd && rewAd->IsAdLoaded();
  if (button) button->interactable = ready;
  if (label) label->text = ready ? readyText : kNoAdvertText;
}

void RewAdButton::VisitRefs(RefVisitor& visit) { visit(rewAd, button, label); }

}  // namespace gelbound
