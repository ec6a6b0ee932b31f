/*
 * Runs the achievement reporter against local game services that keep their progress in a folder,
 * and compares two records: the number in the preferences and the percentage in that folder. A
 * preference of 1 means earned, and the reporter turns it into 2 once it has reported it. Tests
 * set preferences, settings and catalog first, then call BootSignedIn, which signs in and loads
 * the scene, and let a few frames pass for the report.
 */
#include "services/gameservices/achivmentsControll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/sdk/gameservices/CloudFile.h"
#include "platform/sdk/gameservices/CloudTable.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "profile/PrefKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/services/AchievementReporter.h"
#include "services/gameservices/GPGSIds.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

class achivmentsControllTest : public testing::EngineFixture {
 protected:
  // The body relies on the declaration order of the members: cloudDir and ids are ready before it
  // runs. The catalog is set before the services are attached and activated, and the operations
  // are registered for the test that calls them by text.
  achivmentsControllTest() : cloudDir(testing::FreshFolder("achievements")) {
    LocalGameServices::Options options;
    options.cloudDir = cloudDir;
    services = std::make_unique<LocalGameServices>(options);
    services->SetCatalog(ids.Catalog());
    services->AttachTo(engine);
    services->InitializeInstance({.savedGamesEnabled = true});
    services->Activate();
    RegisterGameOperations(engine.Operations());
  }
  ~achivmentsControllTest() override { std::filesystem::remove_all(cloudDir); }

  // The sign-in is asked for one frame before the scene loads, so the reporter starts with it
  // already under way. With false the scene starts signed out.
  void BootSignedIn(bool signedIn = true) {
    if (signedIn) services->SignInAutomatically({});
    Frames(1);
    Load([this](Scene& scene) { reporter = BuildAchievementReporter(scene)->GetComponent<achivmentsControll>(); });
  }
  // Percent by identifier, as the services keep it.
  double Progress(const std::string& id) {
    const CloudTable table =
        ReadCloudTable(std::filesystem::path(cloudDir) / CloudFolderFiles::kAchievements).value_or(CloudTable{});
    const auto it = table.find(id);
    return it == table.end() ? 0.0 : it->second;
  }

  std::string cloudDir;
  GPGSIds ids = GPGSIds::FromSettings(engine.GetSettings());
  std::unique_ptr<LocalGameServices> services;
  achivmentsControll* reporter = nullptr;
};

TEST_F(achivmentsControllTest, EarnedAchievementsAreReportedAndMarkedReported) {
  pref::ach(3).Set(prefs, 1);
  pref::ach(14).Set(prefs, 1);
  pref::ach(5).Set(prefs, 0);
  pref::ach(7).Set(prefs, 2);
  BootSignedIn();
  Frames(3);
  EXPECT_EQ(pref::ach(3).Get(prefs), 2);
  EXPECT_EQ(pref::ach(14).Get(prefs), 2);
  EXPECT_EQ(Progress(ids.achievement_immortal), 100.0);
  EXPECT_EQ(Progress(ids.achievement_1000000_xp), 100.0);
  EXPECT_EQ(pref::ach(5).Get(prefs), 0);
  EXPECT_EQ(Progress(ids.achievement_speed_shooter), 0.0);
  EXPECT_EQ(Progress(ids.achievement_runner), 0.0) << "already reported: not again";
  EXPECT_FALSE(pref::ach(0).Exists(prefs));
}

// The mark does not depend on the services' answer: the preference goes from 1 to 2 although no
// progress is stored. As a 2 is not reported again, a refused report is not repeated.
TEST_F(achivmentsControllTest, AFailedReportStillMarksTheAchievementReported) {
  // The maker's account knows no such achievement: the services refuse the report.
  GameServicesCatalog catalog = ids.Catalog();
  std::erase_if(catalog.achievements, [&](const auto& e) { return e.id == ids.achievement_runner; });
  services->SetCatalog(catalog);
  pref::ach(7).Set(prefs, 1);
  BootSignedIn();
  Frames(3);
  EXPECT_EQ(pref::ach(7).Get(prefs), 2);
  EXPECT_EQ(Progress(ids.achievement_runner), 0.0);
}

// The reporter keeps looking while the scene runs: the 1 survives five frames signed out, and a
// later sign-in is enough to send it without a reload.
TEST_F(achivmentsControllTest, SignedOutTheEarnedAchievementWaitsForTheSignIn) {
  pref::ach(9).Set(prefs, 1);
  BootSignedIn(false);
  Frames(5);
  EXPECT_EQ(pref::ach(9).Get(prefs), 1);
  services->SignInAutomatically({});
  Frames(3);
  EXPECT_EQ(pref::ach(9).Get(prefs), 2);
  EXPECT_EQ(Progress(ids.achievement_100_xp), 100.0);
}

// Only 0 to 14 have identifiers. For 20 the report falls back to first blood, but the mark still
// goes to number 20, not to first blood's own 1.
TEST_F(achivmentsControllTest, AnIdOutsideTheTableReportsFirstBlood) {
  BootSignedIn();
  reporter->GetAchiv(20);
  Frames(2);
  EXPECT_EQ(Progress(ids.achievement_first_blood), 100.0);
  EXPECT_EQ(pref::ach(20).Get(prefs), 2);
}

TEST_F(achivmentsControllTest, IdentifiersComeFromTheSettings) {
  // The fixture's ids were read before this change and still hold the default, so the catalog is
  // built from fresh ones and the result is looked up by its literal name.
  engine.GetSettings().Set("gpgs.achievement_runner", "CgkI_runner");
  GameServicesCatalog catalog = GPGSIds::FromSettings(engine.GetSettings()).Catalog();
  services->SetCatalog(catalog);
  pref::ach(7).Set(prefs, 1);
  BootSignedIn();
  Frames(3);
  EXPECT_EQ(Progress("CgkI_runner"), 100.0);
}

TEST_F(achivmentsControllTest, TheButtonsOpenTheServicesScreens) {
  BootSignedIn();
  std::string error;
  ASSERT_TRUE(engine.Operations().Invoke(*OperationCall::Parse("achivmentsControll.ShowAchievements()", &error),
                                         *engine.ActiveScene(), nullptr, &error))
      << error;
  EXPECT_EQ(services->Overlay().Screen(), GameServicesScreen::Achievements);
  ASSERT_TRUE(engine.Operations().Invoke(*OperationCall::Parse("achivmentsControll.ShowLeaderBoard()", &error),
                                         *engine.ActiveScene(), nullptr, &error));
  EXPECT_EQ(services->Overlay().Screen(), GameServicesScreen::Leaderboards);
  // Only has to be found and run; what it leaves behind is not checked.
  ASSERT_TRUE(engine.Operations().Invoke(*OperationCall::Parse("achivmentsControll.ExitFromGPS()", &error),
                                         *engine.ActiveScene(), nullptr, &error));
}

}  // namespace
}  // namespace gelbound
