/*
 * Opens the game services overlay scene over local services and reads back what the panel draws. A
 * request such as ShowAchievementsUI goes to the services object, and the tests run a frame after
 * it before they look at the scene. SetUp signs in and builds the overlay, so a test starts with
 * the panel hidden and the services ready. Rows are found by their path in the scene, where a
 * hidden object counts as absent.
 */
#include <gtest/gtest.h>

#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "render/TapTargets.h"
#include "scenes/GameScenes.h"
#include "scenes/overlays/GameServicesPanel.h"
#include "services/gameservices/GPGSIds.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

class GameServicesOverlayTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    RegisterGameOperations(engine.Operations());
    LocalGameServices::Options options;
    options.cloudDir = cloudDir;
    services = std::make_unique<LocalGameServices>(options);
    // The catalog is built from the engine's own settings, so the ids a test reports progress on
    // match the ones listed.
    services->SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
    services->AttachTo(engine);
    services->InitializeInstance({.savedGamesEnabled = true});
    services->Activate();
    services->SignInAutomatically({});
    Load([](Scene& scene) { BuildGameServicesOverlay(scene); });
    Frames(1);
  }
  ~GameServicesOverlayTest() override { std::filesystem::remove_all(cloudDir); }

  GameObject* Panel() { return engine.ActiveScene()->Find("GameServicesOverlay/GameServicesPanel"); }
  // Gives "<hidden>" for a row that is switched off, so a test can tell it from a row with empty
  // text.
  std::string RowText(int i, const char* part) {
    GameObject* row =
        engine.ActiveScene()->Find("GameServicesOverlay/GameServicesPanel/Window/Row" + std::to_string(i) + "/" + part);
    return row ? row->GetComponent<Text>()->text : "<hidden>";
  }

  std::string cloudDir = testing::FreshFolder("overlay");
  std::unique_ptr<LocalGameServices> services;
};

TEST_F(GameServicesOverlayTest, HiddenUntilAScreenOpensThenListsItAndTheCloseButtonHidesIt) {
  EXPECT_EQ(Panel(), nullptr) << "hidden at the start";
  // Progress of 100 earns the achievement before the screen opens; row 7 then reads "Earned" while
  // row 0 still reads "Not earned".
  services->ReportProgress(GPGSIds::FromSettings(engine.GetSettings()).achievement_runner, 100, {});
  Frames(1);

  services->ShowAchievementsUI();
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->transform.Find("Window/title")->gameObject()->GetComponent<Text>()->text, "Achievements");
  EXPECT_EQ(RowText(0, "name"), "First purchase");
  EXPECT_EQ(RowText(0, "value"), "Not earned");
  EXPECT_EQ(RowText(7, "name"), "Runner");
  EXPECT_EQ(RowText(7, "value"), "Earned");
  EXPECT_EQ(RowText(14, "name"), "1000000 XP");

  services->ShowLeaderboardUI();
  Frames(1);
  EXPECT_EQ(RowText(0, "name"), "The best players");
  EXPECT_EQ(RowText(1, "name"), "Dungeon");
  EXPECT_EQ(RowText(1, "value"), "No score yet");
  EXPECT_EQ(RowText(2, "name"), "<hidden>") << "rows beyond the screen's lines are hidden";

  Button* close = engine.ActiveScene()->Find("ButtonCloseGameServices")->GetComponent<Button>();
  ASSERT_TRUE(close->Press());
  // No frame is run after the press: closing has to hide the panel at once.
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(services->Overlay().IsOpen());
}

TEST_F(GameServicesOverlayTest, OnAPhoneTheCloseButtonTakesAFingertip) {
  device.screen = {844, 390};
  // SetUp built the overlay before the screen size changed, so it is built again for the phone.
  Load([](Scene& scene) { BuildGameServicesOverlay(scene); });
  services->ShowAchievementsUI();
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(testing::TapSizeFaults(*engine.ActiveScene(), 844, 390, 1.0f), std::vector<std::string>{});
}

}  // namespace
}  // namespace gelbound
