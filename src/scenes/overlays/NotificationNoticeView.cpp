/*
 * Polls the local notification service on each Update and mirrors its displayed list into a panel,
 * so nothing has to tell the view when a notification arrives or goes. A missing service counts as
 * nothing on display.
 */
#include "scenes/overlays/NotificationNoticeView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/notifications/LocalNotifications.h"

namespace gelbound {

void NotificationNoticeView::Update() {
  const LocalNotifications* service = GetEngine().FindService<LocalNotifications>();
  const bool showing = service && !service->Displayed().empty();
  if (showing && message) {
    const Notification& newest = service->Displayed().back().notification;
    // A reminder handed over in another language reads in the one spoken now.
    message->text = Tr(newest.title) + "\n" + Tr(newest.text);
  }
  if (panel && panel->activeSelf() != showing) panel->SetActive(showing);
}

void NotificationNoticeView::Close() {
  if (auto* service = GetEngine().FindService<LocalNotifications>()) service->CancelAllDisplayedNotifications();
  // Hides the panel at once instead of at the next Update, and does so even when there is no
  // service.
  if (panel) panel->SetActive(false);
}

void NotificationNoticeView::VisitRefs(RefVisitor& visit) {
  visit(panel);
  visit(message);
}

}  // namespace gelbound
