#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace gelbound {

// Shows `panel`, with "Your progress cannot be saved: " and the reason in
// `message`, while the engine cannot commit the preferences, and hides it
// once a commit lands. Its object stays active so that it keeps watching.
class SaveFailureBannerView : public ComponentOf<SaveFailureBannerView> {
 public:
  ObjectRef panel;
  Ref<Text> message;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override;
};

}  // namespace gelbound
