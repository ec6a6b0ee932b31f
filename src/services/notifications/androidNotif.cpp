/*
 * Clears old notifications, registers the channel and then sends a reminder dated one hour ahead,
 * all in one pass at scene start.
 */
#include "services/notifications/androidNotif.h"

#include "platform/core/Log.h"
#include "platform/core/Translation.h"
#include "platform/device/LocalTime.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/notifications/Notifications.h"

namespace gelbound {

namespace {

// Registration and sending must use the same id: Android does not show a notification whose
// channel does not exist, which is also why the channel is registered first.
const char* const kChannelId = "channel_id";

}  // namespace

void androidNotif::Start() {
  Notifications* notifications = GetEngine().FindService<Notifications>();
  if (!notifications) {
    Debug::LogWarning("no notification service: the return reminder is not scheduled");
    return;
  }
  notifications->CancelAllDisplayedNotifications();
  // The phone shows the channel and the reminder as they are handed over, so
  // they go in the language spoken.
  notifications->RegisterNotificationChannel(
      {kChannelId, Tr("Notifications Channel"), NotificationImportance::Default, Tr("Generic notifications")});
  // The time is worked out once from the device's clock: a start at 14:10 gives 15:10.
  const Notification reminder{Tr("Hey! Come back!"), Tr("Slimes awaits you!"),
                              AddHours(GetEngine().GetDevice().Now(), 1)};
  const int id = notifications->SendNotification(reminder, kChannelId);
  if (notifications->CheckScheduledNotificationStatus(id) == NotificationStatus::Scheduled) {
    notifications->CancelAllDisplayedNotifications();
    notifications->SendNotification(reminder, kChannelId);
  }
}

}  // namespace gelbound
