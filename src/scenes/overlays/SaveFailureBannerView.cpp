#include "scenes/overlays/SaveFailureBannerView.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

namespace gelbound {

void SaveFailureBannerView::Update() {
  const std::string& failure = GetEngine().CommitFailure();
  if (panel && panel->activeSelf() != !failure.empty()) panel->SetActive(!failure.empty());
  if (message && !failure.empty()) message->text = "Your progress cannot be saved: " + failure;
}

void SaveFailureBannerView::VisitRefs(RefVisitor& visit) { visit(panel, message); }

}  // namespace gelbound
