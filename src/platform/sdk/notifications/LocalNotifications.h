#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/notifications/Notifications.h"

namespace gelbound {

class Engine;
class Settings;

// One notification the service holds: waiting for its fire time, or on display.
struct NotificationRecord {
  int id = Notifications::kNoNotification;
  std::string channelId;
  Notification notification;
};

// The notification service of the desktop build. It keeps the channels, the
// scheduled and the displayed notifications in one small text file in the
// data folder, rewritten whole (atomically) after every change, so scheduled
// reminders survive a restart. "Displaying" a notification puts it in the
// displayed list, which the game shows as an in-game notice
// (NotificationNoticeView) until it is cleared.
class LocalNotifications : public Notifications {
 public:
  static constexpr const char* kFileName = "notifications.txt";
  // Pumps at most this far apart are one stretch of the game running.
  static constexpr long long kRunningGapSeconds = 60;

  // Loads `path` when it exists; an empty path keeps everything in memory.
  explicit LocalNotifications(std::string path = "");
  // The service over "notifications.txt" in the folder of the "dataDir"
  // setting (memory only when it is not set).
  static std::unique_ptr<LocalNotifications> FromSettings(const Settings& settings);

  // Becomes the engine's Notifications (and LocalNotifications) and, at the
  // start of every frame, displays what has come due by the device's clock.
  // The service must outlive the engine.
  void AttachTo(Engine& engine);
  // Displays every scheduled notification whose fire time is at or before
  // `now`, earliest first; one that came due since the last pump while the
  // game kept running is dropped instead.
  void Pump(const LocalDateTime& now);

  void CancelAllDisplayedNotifications() override;
  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  // A notification identical to one waiting (channel, title, text, fire
  // time) is that one: its id, and nothing added.
  int SendNotification(const Notification& notification, const std::string& channelId) override;
  NotificationStatus CheckScheduledNotificationStatus(int id) const override;

  // In the order they were scheduled.
  const std::vector<NotificationRecord>& Scheduled() const { return scheduled_; }
  // In the order they were displayed.
  const std::vector<NotificationRecord>& Displayed() const { return displayed_; }
  const NotificationChannel* FindChannel(const std::string& id) const;

 private:
  void Load();
  void Save() const;
  std::string Serialise() const;
  bool ReadLine(const std::vector<std::string>& fields);

  std::string path_;
  std::vector<NotificationChannel> channels_;
  std::vector<NotificationRecord> scheduled_;
  std::vector<NotificationRecord> displayed_;
  int nextId_ = 1;
  std::optional<LocalDateTime> lastPump_;
};

// Every scheduled notification (by fire time) and then every displayed one
// (in display order), one a line:
// "scheduled|displayed <TAB> id <TAB> fire time <TAB> channel <TAB> title <TAB> text",
// with tabs, line breaks and backslashes in the texts written as \t, \n, \\.
void PrintNotifications(std::ostream& out, const LocalNotifications& notifications);

}  // namespace gelbound
