#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace gelbound {

// Shows the notifications on display as an in-game notice: `panel` is shown,
// with the newest one's title and text in `message`, while the local service
// has any on display, and hidden once they are cleared. Its object stays
// active so that it keeps watching.
class NotificationNoticeView : public ComponentOf<NotificationNoticeView> {
 public:
  ObjectRef panel;
  Ref<Text> message;

  void Update() override;
  // The notice's close button: clears the notifications on display.
  void Close();

  void VisitRefs(RefVisitor& visit) override;
};

}  // namespace gelbound
