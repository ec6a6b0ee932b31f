#pragma once

#include <string>

#include "platform/device/Device.h"

namespace gelbound {

// How loudly a channel's notifications present themselves, lowest first.
enum class NotificationImportance { Low, Default, High };

// A group of notifications the player can tell apart (and, on a phone, mute).
struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  LocalDateTime fireTime;  // the player's wall clock
};

// Unknown: no such notification, or it was delivered and has since been cleared.
enum class NotificationStatus { Unknown, Scheduled, Delivered };

// The device's local-notification service, as the game calls it. Game code
// finds it with GetEngine().FindService<Notifications>().
class Notifications {
 public:
  static constexpr int kNoNotification = -1;

  virtual ~Notifications() = default;

  // Clears every notification of the game that is on display; scheduled ones stay.
  virtual void CancelAllDisplayedNotifications() = 0;
  // Registers the channel, or updates the one with the same id.
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Schedules `notification` on a registered channel and returns its id, which
  // no other notification has had; kNoNotification when the channel is unknown.
  virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
  virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
};

}  // namespace gelbound
