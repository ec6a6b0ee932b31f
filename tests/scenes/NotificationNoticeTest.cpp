/*
 * Runs the reminder notice against a LocalNotifications service and a scene holding little but a
 * canvas and the notice. The fixture attaches the service, registers channel c and loads the
 * scene; a test then sends a reminder, moves device.now if it needs to, and runs frames so the
 * panel can catch up. The service holds what is displayed and the panel follows it, whether the
 * list is emptied by the Close button or from elsewhere.
 */
#include <gtest/gtest.h>

#include "platform/device/LocalTime.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "render/TapTargets.h"
#include "scenes/GameScenes.h"
#include "scenes/overlays/NotificationNotice.h"
#include "support/EngineFixture.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

class NotificationNoticeTest : public testing::EngineFixture {
 protected:
  NotificationNoticeTest() {
    RegisterGameOperations(engine.Operations());
    service.AttachTo(engine);
    service.RegisterNotificationChannel({"c", "C", NotificationImportance::Default, ""});
    Load([](Scene& scene) {
      GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<RectTransform>()->Stretch();
      BuildNotificationNotice(scene, canvas);
    });
    Frames(1);
  }
  GameObject* Panel() const { return engine.ActiveScene()->Find("Canvas/NotificationNotice/Panel"); }
  // Walks the scene's whole object list, because Find returns null for the panel while it is
  // hidden. This tells a hidden panel from one that was not built.
  GameObject* HiddenPanel() const {
    for (const auto& object : engine.ActiveScene()->Objects()) {
      if (object->Path() == "Canvas/NotificationNotice/Panel") return object.get();
    }
    return nullptr;
  }

  LocalNotifications service;
};

TEST_F(NotificationNoticeTest, ShowsWhenAReminderComesDueAndCloses) {
  ASSERT_NE(HiddenPanel(), nullptr);
  EXPECT_FALSE(HiddenPanel()->activeSelf());
  service.SendNotification({"Hey! Come back!", "Slimes awaits you!", AddHours(device.now, 1)}, "c");
  Frames(3);
  EXPECT_EQ(Panel(), nullptr) << "nothing is shown before the fire time";

  device.now = AddHours(device.now, 1);
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->transform.Find("text")->gameObject()->GetComponent<Text>()->text,
            "Hey! Come back!\nSlimes awaits you!");

  // The press empties the service's list at once, before a frame runs; the panel itself is checked
  // a frame later.
  ASSERT_TRUE(Panel()->transform.Find("Close")->gameObject()->GetComponent<Button>()->Press());
  EXPECT_TRUE(service.Displayed().empty());
  Frames(1);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(NotificationNoticeTest, OnAPhoneItsOkTakesAFingertip) {
  // Set before loading again: the fixture's constructor already built a notice for the default
  // screen, and this one must be built for the phone's.
  device.screen = {844, 390};
  Load([](Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>()->Stretch();
    BuildNotificationNotice(scene, canvas);
  });
  service.SendNotification({"Hey! Come back!", "Slimes awaits you!", device.now}, "c");
  Frames(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(testing::TapSizeFaults(*engine.ActiveScene(), 844, 390, 1.0f), std::vector<std::string>{});
}

TEST_F(NotificationNoticeTest, HidesWhenTheDisplayedOnesAreClearedElsewhere) {
  service.SendNotification({"Hey!", "x", device.now}, "c");
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  service.CancelAllDisplayedNotifications();
  Frames(1);
  EXPECT_EQ(Panel(), nullptr);
}

// A reminder handed over while the game spoke English reads in Russian once it does.
TEST_F(NotificationNoticeTest, AReminderReadsInTheLanguageSpokenWhenItShows) {
  // Sent before the language changes and shown after it, so the text has to be translated when the
  // panel shows, not when the reminder is handed over.
  service.SendNotification({"Hey! Come back!", "Slimes awaits you!", device.now}, "c");
  const testing::ScopedLanguage russian("ru");
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->transform.Find("text")->gameObject()->GetComponent<Text>()->text,
            "Эй! Возвращайтесь!\nСлизь ждёт вас!");
}

}  // namespace
}  // namespace gelbound
