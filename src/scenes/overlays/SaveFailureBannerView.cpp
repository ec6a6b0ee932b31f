/*
 * Reads the engine's commit failure text on each Update and lets that one string decide both the
 * panel's visibility and the message; an empty string means no failure.
 */
#include "scenes/overlays/SaveFailureBannerView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"

namespace gelbound {

void SaveFailureBannerView::Update() {
  const std::string& failure = GetEngine().CommitFailure();
  if (panel && panel->activeSelf() != !failure.empty()) panel->SetActive(!failure.empty());
  if (message && !failure.empty()) message->text = Placed(Tr("Your progress cannot be saved: %1"), {failure});
}

void SaveFailureBannerView::VisitRefs(RefVisitor& visit) { visit(panel, message); }

}  // namespace gelbound
