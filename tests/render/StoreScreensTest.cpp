#include <gtest/gtest.h>

#include <string>

#include "lobby/MenuFixture.h"
#include "platform/TempFolder.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/store/LocalStore.h"
#include "platform/ui/Button.h"
#include "render/ScreenCheck.h"
#include "render/TapTargets.h"
#include "render/UiInput.h"
#include "services/store/StoreProductIds.h"

namespace gelbound {
namespace {

// The store outlives the engine, which calls it to its end.
struct StoreHolder {
  TempFolder folder;
  LocalStore store{[this] {
    LocalStore::Options options;
    options.storeDir = folder.Path();
    options.answer = LocalStore::Answer::Pending;
    return options;
  }()};
};

// The store's sheet over the market and what the purchase says, drawn
// headless and checked against their own widget trees.
class StoreScreensTest : public StoreHolder, public testing::MenuFixture {
 protected:
  int CheckScreen(const std::string& rootPath) { return screen_.CheckScreen(*engine.ActiveScene(), rootPath); }

  testing::ScreenCheck screen_;
};

TEST_F(StoreScreensTest, TheSheetAndThePurchasesMessageAreDrawnAsTheirWidgetsSay) {
  store.SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
  store.AttachTo(engine);
  OpenMenu();
  Frames(3);
  ASSERT_TRUE(Tap("OpenMarket"));
  EXPECT_GT(CheckScreen("Canvas/Market"), 3) << "with the pack's price and Restore purchases";
  ASSERT_TRUE(Tap("BuyCrystals"));
  Frames(1);
  EXPECT_GE(CheckScreen("StoreSheet/StorePanel"), 6) << "store, title, price, note, Buy, Cancel";
  ASSERT_TRUE(Tap("ButtonStoreBuy"));
  Frames(3);
  EXPECT_GE(CheckScreen("Canvas/PanelMessage"), 2) << "Your purchase is pending, and OK";
}

// On a phone the sheet's Buy and Cancel, and the message's OK, take fingertips.
TEST_F(StoreScreensTest, OnAPhoneTheSheetAndThePurchasesMessageTakeFingertips) {
  device.screen = {844, 390};
  store.SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
  store.AttachTo(engine);
  OpenMenu();
  Frames(3);
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("BuyCrystals"));
  Frames(1);
  const auto faults = [this] {
    std::string all;
    for (const std::string& fault : testing::TapSizeFaults(*engine.ActiveScene(), 844, 390, 1.0f))
      all += "\n  " + fault;
    return all;
  };
  EXPECT_EQ(faults(), "") << "the sheet";
  ASSERT_TRUE(Tap("ButtonStoreBuy"));
  Frames(3);
  EXPECT_EQ(faults(), "") << "the message";
}

// Over the sheet only its own buttons can be reached; Escape (a phone's back
// key) cancels it and leaves the market open.
TEST_F(StoreScreensTest, EscapeCancelsTheSheetAndNothingBeneathItIsReached) {
  store.SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
  store.AttachTo(engine);
  OpenMenu();
  Frames(3);
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("BuyCrystals"));
  Frames(1);
  Scene& scene = *engine.ActiveScene();
  UiInput keys;
  for (Button* button : scene.FindObjectsOfType<Button>()) {
    const std::string path = button->gameObject()->Path();
    EXPECT_EQ(keys.CanTap(scene, *button), path.rfind("StoreSheet/", 0) == 0) << path;
  }
  ASSERT_TRUE(keys.Back(scene));
  Frames(3);
  EXPECT_FALSE(store.Sheet().IsOpen());
  EXPECT_EQ(store.Ledger().at(0).state, PurchaseState::Cancelled);
  EXPECT_TRUE(scene.Find("Canvas/Market")->activeInHierarchy());
}

}  // namespace
}  // namespace gelbound
