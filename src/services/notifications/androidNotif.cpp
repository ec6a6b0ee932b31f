#include "services/notifications/androidNotif.h"

#include "platform/core/Log.h"
#include "platform/device/LocalTime.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/notifications/Notifications.h"

namespace gelbound {

namespace {

const char* const kChannelId = "channel_id";

}  // namespace

void androidNotif::Start() {
  Notifications* notifications = GetEngine().FindService<Notifications>();
  if (!notifications) {
    Debug::LogWarning("no notification service: the return reminder is not scheduled");
    return;
  }
  notifications->CancelAllDisplayedNotifications();
  notifications->RegisterNotificationChannel(
      {kChannelId, "Notifications Channel", NotificationImportance::Default, "Generic notifications"});
  const Notification reminder{"Hey! Come back!", "Slimes awaits you!", AddHours(GetEngine().GetDevice().Now(), 1)};
  const int id = notifications->SendNotification(reminder, kChannelId);
  if (notifications->CheckScheduledNotificationStatus(id) == NotificationStatus::Scheduled) {
    notifications->CancelAllDisplayedNotifications();
    notifications->SendNotification(reminder, kChannelId);
  }
}

}  // namespace gelbound
