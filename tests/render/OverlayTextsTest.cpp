/*
 * Checks that the texts of each window in kScreens can be read, with one test for each pair of a
 * language and a window. The fixture attaches the local platform to the engine; the test then sets
 * the language, opens the menu, calls the window's opener and passes the scene to
 * ReadabilityFaults at three sizes. Openers that depend on taps or loading assert that they got
 * there, since a window that never opened would leave only the menu to be measured.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "lobby/MenuFixture.h"
#include "platform/TempFolder.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/sdk/store/LocalStore.h"
#include "profile/SavesControll.h"
#include "progression/ItemsControll.h"
#include "render/Readability.h"
#include "services/gameservices/GPGSIds.h"
#include "services/store/StoreProductIds.h"
#include "support/ScopedLanguage.h"

namespace gelbound {
namespace {

// The platform's adverts, store and game services, signed in; they outlive
// the engine, which calls them to its end.
struct PlatformHolder {
  // The folders stand before the services and the store because members are built in order: the
  // initialisers below read their paths, and the folders are destroyed after their users.
  TempFolder cloud;
  TempFolder storeFolder;
  LocalGameServices services{[this] {
    LocalGameServices::Options options;
    options.cloudDir = cloud.Path();
    return options;
  }()};
  LocalStore store{[this] {
    LocalStore::Options options;
    options.storeDir = storeFolder.Path();
    options.answer = LocalStore::Answer::Pending;
    return options;
  }()};
  LocalAdverts adverts{LocalAdverts::Options{}};
};

// The windows the platform raises over the menu (the game services' lists,
// the store's sheet, an advert) and the menu's windows whose texts the game
// composes as it goes (the saves list, the damaged store's notice): each
// reads in every language, at every size. Each screen in each language is
// opened on a fresh menu, as windows left open would lie over the next.
class OverlayTextsTest : public PlatformHolder,
                         public testing::MenuFixture,
                         public ::testing::WithParamInterface<std::tuple<std::string, int>> {
 public:
  // PlatformHolder is the first base, so it is built before the engine and destroyed after it.
  // Here both exist, and each catalogue is set before its service is attached.
  OverlayTextsTest() {
    services.SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
    services.AttachTo(engine);
    services.InitializeInstance({.savedGamesEnabled = true});
    services.Activate();
    services.SignInAutomatically({});
    store.SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
    store.AttachTo(engine);
    adverts.AttachTo(engine);
  }

  // One achievement is reported at 100 percent first, so the list is read with some progress in
  // it.
  void ShowAchievements() {
    services.ReportProgress(GPGSIds::FromSettings(engine.GetSettings()).achievement_runner, 100, {});
    Frames(1);
    services.ShowAchievementsUI();
    ASSERT_TRUE(services.Overlay().IsOpen());
  }
  void ShowLeaderboards() {
    services.ShowLeaderboardUI();
    ASSERT_TRUE(services.Overlay().IsOpen());
  }
  void OpenStoreSheet() {
    ASSERT_TRUE(Tap("OpenMarket"));
    ASSERT_TRUE(Tap("BuyCrystals"));
    ASSERT_TRUE(store.Sheet().IsOpen());
  }
  void WatchAdvert() {
    Frames(60);  // the advert loads
    ASSERT_TRUE(Tap("OpenMarket"));
    ASSERT_TRUE(Tap("WatchAdvert"));
    Frames(1);
    ASSERT_TRUE(adverts.Overlay().IsOpen());
  }
  void CloseAdvertEarly() {
    WatchAdvert();
    ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  }
  // The backup is kept before the list opens, so there is at least one save for rows[0] to show.
  void OpenSaves() {
    keeper->KeepLocalBackup(N_("before a restore"));
    ASSERT_TRUE(Tap("ButtonAccount"));
    ASSERT_TRUE(Tap("ButtonSaves"));
    Frames(20);  // the cloud's versions come
    ASSERT_TRUE(Shown(engine.ActiveScene()->FindObjectOfType<SavesControll>(true)->rows[0]));
  }
  // Asks about row 0, the one OpenSaves has just found shown.
  void AskRestore() {
    OpenSaves();
    engine.ActiveScene()->FindObjectOfType<SavesControll>(true)->AskRestore(0);
  }
  // The panel is switched on directly, so this covers its texts and not the conditions that raise
  // it.
  void ShowDamagedStore() { keeper->PanelStoreSetAside->SetActive(true); }
  void ShowSignedIn() { keeper->GooglePlayeServicesPanelAccess->SetActive(true); }
  void ShowBought() {
    ASSERT_TRUE(Tap("ButtonShop"));
    engine.ActiveScene()->FindObjectOfType<ItemsControll>(true)->SaccessPursh->SetActive(true);
  }

  // Lays texts out on a small surface of its own, so the three sizes are measured without resizing
  // a window.
  testing::MeasuringTexts texts_;
};

struct Screen {
  // Goes into the failure message and the test's name, so it must stay distinct once spaces become
  // underscores.
  const char* name;
  void (OverlayTextsTest::*open)();
};

// The second test parameter is an index into this table; a new row adds one test in each language.
constexpr Screen kScreens[] = {
    {"achievements", &OverlayTextsTest::ShowAchievements},
    {"leaderboards", &OverlayTextsTest::ShowLeaderboards},
    {"store sheet", &OverlayTextsTest::OpenStoreSheet},
    {"rewarded advert", &OverlayTextsTest::WatchAdvert},
    {"losing the reward", &OverlayTextsTest::CloseAdvertEarly},
    {"saves", &OverlayTextsTest::OpenSaves},
    {"restoring a save", &OverlayTextsTest::AskRestore},
    {"damaged store", &OverlayTextsTest::ShowDamagedStore},
    {"signed in", &OverlayTextsTest::ShowSignedIn},
    {"bought", &OverlayTextsTest::ShowBought},
};

TEST_P(OverlayTextsTest, ReadsOnPhoneAndDesktop) {
  const auto& [language, index] = GetParam();
  const Screen& screen = kScreens[index];
  // Set before the menu opens, so texts composed on the way are in this language, and kept to the
  // end because the check translates as it reads.
  const testing::ScopedLanguage speaking(language);
  OpenMenu();
  keeper->MainMenuLoad();
  (this->*screen.open)();
  Frames(1);
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 360}, std::pair{2340, 1080}}) {
    // Only the 800 pixel width turns on the size checks: glyph height, fit, broken words and texts
    // running together. The other two sizes stop after contrast and screen bounds. Words left in
    // English are looked for in Russian alone.
    const std::vector<std::string> faults =
        testing::ReadabilityFaults(*engine.ActiveScene(), width, height, *texts_, width == 800, language == "ru");
    // The faults are joined into one message, and the EXPECT lets the remaining sizes run too.
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << language << ", " << screen.name << " at " << width << "x" << height << ":" << all;
  }
}

// Combine pairs each language with each row: two languages and these ten rows would give 20 tests.
INSTANTIATE_TEST_SUITE_P(EveryWindowInEveryLanguage, OverlayTextsTest,
                         ::testing::Combine(::testing::ValuesIn(GameLanguages()),
                                            ::testing::Range(0, static_cast<int>(std::size(kScreens)))),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param) + "_" + kScreens[std::get<1>(info.param)].name;
                           // GoogleTest takes only letters, digits and underscores here, so
                           // "ru_store sheet" becomes "ru_store_sheet". The cast is needed because
                           // isalnum is undefined for a negative char.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace gelbound
