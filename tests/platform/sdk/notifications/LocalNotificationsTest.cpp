/*
 * Tests a notification service that keeps its channels, waiting notifications and displayed ones
 * in a tab-separated text file. A channel has to be registered before anything is sent to it. The
 * service is told the time through Pump, which moves due notifications from the scheduled list to
 * the displayed one, or drops them while the game is running. Changes are saved as they happen, so
 * a test opens a second object on the same path to see what reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/LocalTime.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "support/LocalDateTimePrinter.h"

namespace gelbound {
namespace {

const NotificationChannel kChannel{"reminders", "Reminders", NotificationImportance::High, "Come-back reminders"};
constexpr LocalDateTime kNoon{2026, 12, 23, 12, 0, 0};

class LocalNotificationsTest : public ::testing::Test {
 protected:
  // The echo is a static switch shared by the whole test program, so the destructor has to turn it
  // on again for the tests that follow.
  LocalNotificationsTest() { Debug::SetEchoToStderr(false); }
  ~LocalNotificationsTest() override { Debug::SetEchoToStderr(true); }

  // Each call loads the file afresh, which stands for a restart of the game. An earlier object may
  // still be alive at that moment.
  std::unique_ptr<LocalNotifications> Open() { return std::make_unique<LocalNotifications>(path); }
  void WriteFile(const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
  static Notification At(LocalDateTime time, std::string title = "Hey!") { return {std::move(title), "text", time}; }

  // Has to stay above folder and path: members are initialised in the order of declaration, and
  // both take their values from it.
  TempFolder temp;
  std::string folder = temp.Path();
  std::string path = temp.File(LocalNotifications::kFileName);
};

TEST_F(LocalNotificationsTest, ScheduledDisplayedAndChannelsSurviveReopening) {
  int waiting = 0;
  int shown = 0;
  {
    auto service = Open();
    service->RegisterNotificationChannel(kChannel);
    // Tabs separate the fields of the file and newlines its records, so the tab, backslash and
    // newline in this text survive only if they are escaped.
    shown = service->SendNotification({"Done", "a\tb\\c\nd é", kNoon}, kChannel.id);
    waiting = service->SendNotification(At(AddHours(kNoon, 1)), kChannel.id);
    // At noon the first notification is due and the second still has an hour to go, so the file
    // gets one of each kind.
    service->Pump(kNoon);
  }
  auto reopened = Open();
  ASSERT_NE(reopened->FindChannel(kChannel.id), nullptr);
  EXPECT_EQ(reopened->FindChannel(kChannel.id)->name, kChannel.name);
  EXPECT_EQ(reopened->FindChannel(kChannel.id)->importance, NotificationImportance::High);
  EXPECT_EQ(reopened->FindChannel(kChannel.id)->description, kChannel.description);
  EXPECT_EQ(reopened->CheckScheduledNotificationStatus(waiting), NotificationStatus::Scheduled);
  EXPECT_EQ(reopened->CheckScheduledNotificationStatus(shown), NotificationStatus::Delivered);
  ASSERT_EQ(reopened->Displayed().size(), 1u);
  EXPECT_EQ(reopened->Displayed()[0].notification.text, "a\tb\\c\nd é");
  EXPECT_EQ(reopened->Scheduled().at(0).notification.fireTime, AddHours(kNoon, 1));
  EXPECT_EQ(reopened->Scheduled().at(0).channelId, kChannel.id);

  // Ids must not start over after a restart, or a stored id could suddenly mean another
  // notification.
  const int next = reopened->SendNotification(At(kNoon), kChannel.id);
  EXPECT_NE(next, waiting);
  EXPECT_NE(next, shown);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(LocalNotificationsTest, ANotificationIsDisplayedOnceItsFireTimeHasCome) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  // Sent first but due last, so the order of display below cannot come from the order of sending.
  const int later = service->SendNotification(At(AddHours(kNoon, 1), "later"), kChannel.id);
  const int sooner = service->SendNotification(At(AddSeconds(kNoon, 60), "sooner"), kChannel.id);

  // One second before the earlier fire time, so nothing may be shown yet.
  service->Pump(AddSeconds(kNoon, 59));
  EXPECT_TRUE(service->Displayed().empty());
  EXPECT_EQ(service->CheckScheduledNotificationStatus(sooner), NotificationStatus::Scheduled);

  service->Pump(AddHours(kNoon, 2));  // both came due while the game was closed: earliest first
  ASSERT_EQ(service->Displayed().size(), 2u);
  EXPECT_EQ(service->Displayed()[0].id, sooner);
  EXPECT_EQ(service->Displayed()[1].id, later);
  EXPECT_TRUE(service->Scheduled().empty());
  EXPECT_EQ(service->CheckScheduledNotificationStatus(later), NotificationStatus::Delivered);
  // The first object still exists, so the delivery must have been written by Pump itself and not
  // on destruction.
  EXPECT_EQ(Open()->Displayed().size(), 2u) << "a delivery is saved at once";
}

// Every scene start asks for a reminder an hour on: the same one twice is
// one, and one that comes due while the player is playing is dropped, so
// the file stays small however long the game runs.
TEST_F(LocalNotificationsTest, RemindersNeitherRepeatNorPileUpWhileTheGameRuns) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  const int first = service->SendNotification(At(AddHours(kNoon, 1)), kChannel.id);
  EXPECT_EQ(service->SendNotification(At(AddHours(kNoon, 1)), kChannel.id), first) << "the same reminder";
  // A different title makes it a different reminder, even with the same time and channel.
  EXPECT_NE(service->SendNotification(At(AddHours(kNoon, 1), "other"), kChannel.id), first);
  // The first pump marks the start of play. The steps of one second that follow count as the game
  // running on.
  service->Pump(kNoon);
  std::size_t most = 0;
  for (int second = 1; second <= 5 * 3600; ++second) {
    const LocalDateTime now = AddSeconds(kNoon, second);
    // A scene start every ten minutes gives 30 reminders in the five hours, each due an hour after
    // it was sent.
    if (second % 600 == 0) service->SendNotification(At(AddHours(now, 1)), kChannel.id);  // a scene start
    service->Pump(now);
    most = std::max(most, service->Scheduled().size());
  }
  EXPECT_TRUE(service->Displayed().empty()) << "nothing fires at a player who is playing";
  // The peak comes at 3000 s: five reminders from scene starts and the two from noon make seven,
  // just under the limit.
  EXPECT_LE(most, 8u);
  // At the end only the reminders of the last hour are still waiting, six of them, and the file
  // must have shrunk with the list.
  EXPECT_LE(Open()->Scheduled().size(), 7u);

  // Closed for a day: what came due meanwhile is shown at the next start.
  auto later = Open();
  // This object has not pumped before, so it cannot count the time as played. The last reminder
  // was due six hours after noon, and all that waited are overdue.
  later->Pump(AddHours(kNoon, 30));
  EXPECT_FALSE(later->Displayed().empty());
}

TEST_F(LocalNotificationsTest, ADueTimeIsReachedExactlyAtTheFireTime) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  const int id = service->SendNotification(At(kNoon), kChannel.id);
  // The comparison includes the fire time itself. As the object's first pump, it shows the
  // notification and does not drop it.
  service->Pump(kNoon);
  EXPECT_EQ(service->CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
}

TEST_F(LocalNotificationsTest, CancellingDisplayedOnesKeepsTheScheduledAndForgetsTheShown) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  const int shown = service->SendNotification(At(kNoon), kChannel.id);
  const int waiting = service->SendNotification(At(AddHours(kNoon, 1)), kChannel.id);
  service->Pump(kNoon);

  service->CancelAllDisplayedNotifications();
  EXPECT_TRUE(service->Displayed().empty());
  // Cancelling removes the record as well, so the service can no longer tell this id from one that
  // never existed.
  EXPECT_EQ(service->CheckScheduledNotificationStatus(shown), NotificationStatus::Unknown);
  EXPECT_EQ(service->CheckScheduledNotificationStatus(waiting), NotificationStatus::Scheduled);
  EXPECT_TRUE(Open()->Displayed().empty());
  EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, StatusOfAnIdNeverHandedOutIsUnknown) {
  auto service = Open();
  // The 1 matters because it is the first id a new file would hand out; before that it must be
  // unknown too.
  for (int id : {Notifications::kNoNotification, 0, 1, 99}) {
    EXPECT_EQ(service->CheckScheduledNotificationStatus(id), NotificationStatus::Unknown) << id;
  }
}

TEST_F(LocalNotificationsTest, RefusesAnUnregisteredChannelAndANonDate) {
  auto service = Open();
  EXPECT_EQ(service->SendNotification(At(kNoon), "nowhere"), Notifications::kNoNotification);
  service->RegisterNotificationChannel(kChannel);
  // Each number is in its usual range, so only a check against the length of February finds the
  // mistake.
  EXPECT_EQ(service->SendNotification(At({2026, 2, 30, 12, 0, 0}), kChannel.id), Notifications::kNoNotification);
  // A refused notification must not stay behind in the list.
  EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(LocalNotificationsTest, RegisteringAChannelAgainUpdatesIt) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  NotificationChannel renamed = kChannel;
  renamed.name = "Come back";
  service->RegisterNotificationChannel(renamed);
  // Read back through a second object, so the new name has replaced the old one in the file too.
  EXPECT_EQ(Open()->FindChannel(kChannel.id)->name, "Come back");
}

TEST_F(LocalNotificationsTest, UnreadableLinesAreLeftOutAndTheRestIsKept) {
  // Id 3 appears twice, and the first line wins. The others left out have an impossible date, an
  // unknown escape, an unknown importance or an unknown record type. Each costs only its own line.
  WriteFile(
      "gelbound-notifications\t1\n"
      "next\t7\n"
      "channel\tc\tdefault\tC\tthe channel\n"
      "scheduled\t3\t2026-12-23 13:00:00\tc\tkept\ttext\n"
      "scheduled\t4\t2026-02-30 13:00:00\tc\tno such day\ttext\n"
      "scheduled\t3\t2026-12-23 14:00:00\tc\tsame id again\ttext\n"
      "displayed\t5\t2026-12-23 11:00:00\tc\tbad escape \\q\ttext\n"
      "channel\td\tloud\tD\tno such importance\n"
      "mystery line\n"
      "displayed\t9\t2026-12-23 11:00:00\tc\tshown\ttext\n");
  auto service = Open();
  ASSERT_EQ(service->Scheduled().size(), 1u);
  EXPECT_EQ(service->Scheduled()[0].notification.title, "kept");
  ASSERT_EQ(service->Displayed().size(), 1u);
  EXPECT_EQ(service->Displayed()[0].id, 9);
  EXPECT_EQ(service->FindChannel("d"), nullptr);
  // The file says 7 is next, but id 9 is already in use, so counting goes on from the highest id
  // found.
  EXPECT_EQ(service->SendNotification(At(kNoon), "c"), 10) << "ids continue past every id in the file";
}

TEST_F(LocalNotificationsTest, AFileOfAnotherKindStartsEmpty) {
  // The record itself is valid. Without the header line the file is not taken for one of ours, and
  // nothing in it is used.
  WriteFile("scheduled\t3\t2026-12-23 13:00:00\tc\tno header\ttext\n");
  EXPECT_TRUE(Open()->Scheduled().empty());
}

TEST_F(LocalNotificationsTest, AFailedSaveKeepsWorkingInMemory) {
  // The parent folder does not exist, so saving cannot work. Ids and statuses must still be right
  // for the rest of the session.
  LocalNotifications service(folder + "/missing/" + LocalNotifications::kFileName);
  service.RegisterNotificationChannel(kChannel);
  const int id = service.SendNotification(At(kNoon), kChannel.id);
  EXPECT_NE(id, Notifications::kNoNotification);
  EXPECT_EQ(service.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
}

TEST_F(LocalNotificationsTest, FromSettingsKeepsTheFileInTheDataFolder) {
  Settings settings;
  settings.Set("dataDir", folder);
  auto service = LocalNotifications::FromSettings(settings);
  service->RegisterNotificationChannel(kChannel);
  // Registering a channel is enough to create the file, at the same path that the fixture works
  // out for itself.
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_NE(Open()->FindChannel(kChannel.id), nullptr);
}

TEST_F(LocalNotificationsTest, PrintShowsScheduledByFireTimeThenDisplayed) {
  auto service = Open();
  service->RegisterNotificationChannel(kChannel);
  service->SendNotification({"Hey! Come back!", "Slimes awaits you!", AddHours(kNoon, 2)}, kChannel.id);
  service->SendNotification({"Early", "tab\there", AddHours(kNoon, 1)}, kChannel.id);
  service->SendNotification({"Old", "shown", kNoon}, kChannel.id);
  // Only "Old" is due at noon. The other two stay scheduled and are printed by fire time, so id 2
  // comes before id 1.
  service->Pump(kNoon);
  std::ostringstream out;
  PrintNotifications(out, *service);
  // The tab inside the text is printed as a backslash and a t, which keeps each notification on
  // one line with a fixed number of fields.
  EXPECT_EQ(out.str(),
            "scheduled\t2\t2026-12-23 13:00:00\treminders\tEarly\ttab\\there\n"
            "scheduled\t1\t2026-12-23 14:00:00\treminders\tHey! Come back!\tSlimes awaits you!\n"
            "displayed\t3\t2026-12-23 12:00:00\treminders\tOld\tshown\n");
}

}  // namespace
}  // namespace gelbound
