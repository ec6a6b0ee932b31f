/*
 * Walks the menu the way a player does and holds each screen it reaches against its widgets. A
 * test opens the menu, taps buttons by name, then passes the screen's root path to CheckScreen,
 * whose result must pass a floor, so a screen that came up empty cannot pass. Where a test needs
 * game services or adverts, they are attached to the engine before OpenMenu.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "lobby/MenuFixture.h"
#include "platform/sdk/adverts/LocalAdverts.h"
#include "platform/sdk/gameservices/LocalGameServices.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/SceneRenderer.h"
#include "render/ScreenCheck.h"
#include "services/gameservices/GPGSIds.h"
#include "support/RunGame.h"

namespace gelbound {
namespace {

// The menu's screens drawn headless, each checked against its own widget tree.
class MenuScreensTest : public testing::MenuFixture {
 protected:
  // Looks up the active scene on each call, so it needs an open menu and reads whatever screen the
  // last tap left there.
  int CheckScreen(const std::string& rootPath) { return screen_.CheckScreen(*engine.ActiveScene(), rootPath); }

  testing::ScreenCheck screen_;
};

// Back has to leave the market before the settings are opened. A failed tap ends the test, as the
// next count would be taken on the wrong screen.
TEST_F(MenuScreensTest, TheLobbyMarketAndSettingsAreDrawnAsTheirWidgetsSay) {
  OpenMenu();
  Step();
  EXPECT_GT(CheckScreen("Canvas/Lobby"), 20);
  ASSERT_TRUE(Tap("OpenMarket"));
  EXPECT_GT(CheckScreen("Canvas/Market"), 3);
  ASSERT_TRUE(Tap("Back"));
  ASSERT_TRUE(Tap("OpenSettings"));
  EXPECT_GT(CheckScreen("Canvas/Settings"), 2);
}

TEST_F(MenuScreensTest, AFirstStartShowsTheRegistrationWindowAsItsWidgetsSay) {
  // The checks below are all EXPECTs, so a failed one still reaches the line that removes this
  // folder.
  const std::string cloud = testing::FreshFolder("screens-cloud");
  LocalGameServices::Options options;
  options.cloudDir = cloud;
  LocalGameServices services(options);
  services.SetCatalog(GPGSIds::FromSettings(engine.GetSettings()).Catalog());
  services.AttachTo(engine);
  OpenMenu(false);
  Frames(20);
  EXPECT_FALSE(ButtonNamed("ButtonCloseAccess")->IsActiveAndEnabled()) << "the welcome stands alone";
  EXPECT_GE(CheckScreen("Canvas/PunelRegistration"), 3);
  std::filesystem::remove_all(cloud);
}

TEST_F(MenuScreensTest, TheClassInventoryAndShopScreensAreDrawnAsTheirWidgetsSay) {
  OpenMenu();
  Step();
  // A few pieces and stacks to show, as a dungeon run hands them over.
  engine.Prefs().SetString("AddNewEquipments", "#0004c1est01:12w;#0013c2est03:4w;#0021c1est05:15w;");
  // Both entries are written before the next Step, which gives the running menu a frame with them
  // before a screen opens.
  engine.Prefs().SetString("AddNewResourses", "#0009c5e;#0002c3e;");
  Step();
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  EXPECT_GT(CheckScreen("Canvas/ClassScreen"), 5);
  ASSERT_TRUE(Tap("ButtonInventory"));
  EXPECT_GT(CheckScreen("Canvas/InventoryScreen"), 5);
  ASSERT_TRUE(Tap("ButtonShop"));
  EXPECT_GT(CheckScreen("Canvas/ShopScreen"), 5);
}

// Both adverts over the market, and the question before a reward is lost:
// the card's texts, the countdown and the buttons are drawn, and so is the
// house advert's picture (more than the flat colour behind it).
TEST_F(MenuScreensTest, TheAdvertOverlaysAreDrawnAsTheirWidgetsSay) {
  LocalAdverts adverts(LocalAdverts::Options{});
  adverts.AttachTo(engine);
  OpenMenu();
  Frames(40);
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("WatchAdvert"));
  Frames(1);
  // Finds the picture anew on each call, so it serves the rewarded advert and the interstitial
  // alike.
  const auto pictureDrawn = [&] {
    const Rect r = Letterbox::Fit(1280, 720).ToOutput(engine.ActiveScene()
                                                          ->Find("AdvertOverlay/AdvertPanel/Card/Picture")
                                                          ->GetComponent<RectTransform>()
                                                          ->ScreenRect());
    // A tenth of the area must be marked: a picture of 400 x 200 pixels needs more than 8000
    // marks.
    return screen_.Marks(r) > r.width * r.height / 10;
  };
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel"), 5) << "status, title, line, close, the picture's back";
  EXPECT_TRUE(pictureDrawn());

  // Closing early raises the question instead of ending the advert; ButtonLoseReward answers it
  // before the interstitial is shown.
  ASSERT_TRUE(Tap("ButtonCloseAdvert"));
  Frames(1);
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel/Card/AdvertConfirm"), 3) << "the question and its two answers";
  ASSERT_TRUE(Tap("ButtonLoseReward"));

  auto interstitial = adverts.CreateInterstitialAd("unit");
  interstitial->LoadAd({});
  Frames(40);
  interstitial->Show();
  Frames(1);
  EXPECT_GE(CheckScreen("AdvertOverlay/AdvertPanel"), 5);
  EXPECT_TRUE(pictureDrawn());
}

}  // namespace
}  // namespace gelbound
