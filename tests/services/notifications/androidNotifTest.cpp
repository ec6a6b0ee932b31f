/*
 * Checks the come-back reminder that androidNotif schedules when its scene starts. One group of
 * tests runs it on the local service, which keeps, delivers and clears reminders by the device's
 * clock; another runs it on a scripted fake that records the calls and their order. The clock is
 * set by hand through device.now, so the fire times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/LocalTime.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "services/notifications/androidNotif.h"
#include "support/EngineFixture.h"
#include "support/LocalDateTimePrinter.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

class AndroidNotifTest : public testing::EngineFixture {
 protected:
  void StartScene() {
    Load([](Scene& scene) { scene.CreateObject("Notifications")->AddComponent<androidNotif>(); });
    Frames(1);
  }
};

class AndroidNotifOnLocalService : public AndroidNotifTest {
 protected:
  AndroidNotifOnLocalService() { service.AttachTo(engine); }
  LocalNotifications service;
};

// A start asks for the same reminder twice; the service keeps it once.
TEST_F(AndroidNotifOnLocalService, OneStartSchedulesOneReminderAnHourAhead) {
  // Half an hour before the new year, so that adding one hour has to carry through day, month and
  // year to 00:30 on January 1, 2027.
  device.now = {2026, 12, 31, 23, 30, 0};
  StartScene();
  ASSERT_EQ(service.Scheduled().size(), 1u);
  for (const NotificationRecord& r : service.Scheduled()) {
    EXPECT_EQ(r.channelId, "channel_id");
    EXPECT_EQ(r.notification.title, "Hey! Come back!");
    EXPECT_EQ(r.notification.text, "Slimes awaits you!");
    EXPECT_EQ(r.notification.fireTime, (LocalDateTime{2027, 1, 1, 0, 30, 0}));
  }
  const NotificationChannel* channel = service.FindChannel("channel_id");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Notifications Channel");
  EXPECT_EQ(channel->importance, NotificationImportance::Default);
  EXPECT_EQ(channel->description, "Generic notifications");
}

// The phone shows the reminder and its channel as handed over: in the language spoken.
TEST_F(AndroidNotifOnLocalService, TheReminderIsHandedOverInTheLanguageSpoken) {
  // It needs a name to live until the end of the test: an unnamed temporary would be gone before
  // StartScene asks for the texts.
  const testing::ScopedLanguage russian("ru");
  StartScene();
  ASSERT_EQ(service.Scheduled().size(), 1u);
  EXPECT_EQ(service.Scheduled().front().notification.title, "Эй! Возвращайтесь!");
  EXPECT_EQ(service.Scheduled().front().notification.text, "Слизь ждёт вас!");
  ASSERT_NE(service.FindChannel("channel_id"), nullptr);
  EXPECT_EQ(service.FindChannel("channel_id")->name, "Канал уведомлений");
}

TEST_F(AndroidNotifOnLocalService, StartingClearsDisplayedRemindersButKeepsEarlierScheduledOnes) {
  StartScene();
  // A copy, because the service's own list changes with the later starts and the old ids are
  // needed at the end.
  const std::vector<NotificationRecord> first = service.Scheduled();
  device.now = AddSeconds(device.now, 3600);  // the first start's reminders come due
  StartScene();
  EXPECT_TRUE(service.Displayed().empty()) << "the delivered reminders are cleared by the new start";
  ASSERT_EQ(service.Scheduled().size(), 1u);
  for (const NotificationRecord& r : service.Scheduled()) EXPECT_EQ(r.notification.fireTime, AddHours(device.now, 1));

  // The two requests of one start share a fire time and count as one reminder. This start's is a
  // minute later than the waiting one, so both stay.
  device.now = AddSeconds(device.now, 60);
  StartScene();  // a start before those came due leaves them scheduled
  EXPECT_EQ(service.Scheduled().size(), 2u);
  for (const NotificationRecord& r : first) {
    // Delivered and then cleared, the first start's reminder is no longer known to the service.
    EXPECT_EQ(service.CheckScheduledNotificationStatus(r.id), NotificationStatus::Unknown);
  }
}

// Records the calls the reminder makes and answers the status it is told to.
class ScriptedNotifications : public Notifications {
 public:
  NotificationStatus answer = NotificationStatus::Scheduled;
  // Mutable because the status query is const and still has to be recorded.
  mutable std::vector<std::string> calls;

  void CancelAllDisplayedNotifications() override { calls.push_back("cancel displayed"); }
  void RegisterNotificationChannel(const NotificationChannel& channel) override {
    calls.push_back("register " + channel.id);
  }
  // Ids count up from 1, which is why the expected calls ask for "status 1".
  int SendNotification(const Notification& n, const std::string& channelId) override {
    calls.push_back("send " + n.title + " at " + FormatLocalDateTime(n.fireTime) + " on " + channelId);
    return ++sent;
  }
  NotificationStatus CheckScheduledNotificationStatus(int id) const override {
    calls.push_back("status " + std::to_string(id));
    return answer;
  }
  int sent = 0;
};

// After sending, the reminder asks for the status of what it sent. Only the answer Scheduled leads
// to another clearing and a second, identical send; the channel is not registered again. Delivered
// and Unknown end the sequence there.
TEST_F(AndroidNotifTest, SchedulesASecondTimeOnlyWhileTheFirstIsStillWaiting) {
  const std::string send = "send Hey! Come back! at 2026-12-23 13:00:00 on channel_id";
  const std::pair<NotificationStatus, std::vector<std::string>> cases[] = {
      {NotificationStatus::Scheduled,
       {"cancel displayed", "register channel_id", send, "status 1", "cancel displayed", send}},
      {NotificationStatus::Delivered, {"cancel displayed", "register channel_id", send, "status 1"}},
      {NotificationStatus::Unknown, {"cancel displayed", "register channel_id", send, "status 1"}},
  };
  for (const auto& [answer, expected] : cases) {
    // A new fake for each case, so that the calls start empty and the first id is 1 again.
    ScriptedNotifications fake;
    fake.answer = answer;
    engine.ProvideService<Notifications>(&fake);
    StartScene();
    EXPECT_EQ(fake.calls, expected) << static_cast<int>(answer);
  }
}

// With no service to find, the start has to give up quietly; running two more frames is the check.
TEST_F(AndroidNotifTest, WithoutANotificationServiceTheSceneStillRuns) {
  StartScene();
  Frames(2);
  EXPECT_EQ(engine.FindService<Notifications>(), nullptr);
}

}  // namespace
}  // namespace gelbound
