/*
 * Plays purchases through the menu on a local store and checks that each one is paid for, granted
 * and finished in that order, and granted only once. Three records have to agree: the store's
 * ledger, the preferences with the crystals and removed adverts, and the book of granted tokens.
 * Most tests call Open, press a button and answer the store's sheet; those about restarts write
 * the ledger file first, as an earlier run would have left it. The last fixture repeats the
 * purchase while preferences cannot be saved.
 */
#include "services/store/StorePurchases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lobby/MenuFixture.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/store/LocalStore.h"
#include "platform/sdk/store/StoreLedger.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "profile/PrefKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/menu/MenuScene.h"
#include "services/store/PurchaseBook.h"
#include "services/store/StoreProductIds.h"
#include "support/TestDevice.h"

namespace gelbound {
namespace {

constexpr const char* kAds = StoreProductIds::kDefaultRemoveAds;
constexpr const char* kPack = StoreProductIds::kDefaultCrystals500;

// The stores outlive the engine, which calls them to its end: a base made
// before it.
struct Stores {
  // Declared before the stores and so destroyed after them: the folder is still there while they
  // go.
  TempFolder folder;
  std::vector<std::unique_ptr<LocalStore>> stores;
};

// The menu on a local store in a folder of its own; the player answers the
// store's sheet (Answer).
class StorePurchasesTest : public Stores, public testing::MenuFixture {
 protected:
  // A store that the engine is given from now on.
  void AttachStore(LocalStore::Answer answer = LocalStore::Answer::Ok) {
    LocalStore::Options options;
    options.storeDir = folder.Path();
    options.answer = answer;
    // The vector keeps earlier stores alive when a test opens the menu twice, and store points to
    // the newest. All of them share one folder and so one ledger file.
    store = stores.emplace_back(std::make_unique<LocalStore>(options)).get();
    store->SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
    store->AttachTo(engine);
  }
  // The crystals are set before the menu opens, so the profile starts from a known amount. The
  // frames after it let the start settle old purchases.
  void Open(LocalStore::Answer answer = LocalStore::Answer::Ok, int crystals = 40) {
    AttachStore(answer);
    pref::Crystals.Set(prefs, crystals);
    OpenMenu();
    Frames(3);
  }
  // The sheet's answer once it shows, and the frames its result takes to
  // come and be granted.
  void Answer(bool buy) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(store->Sheet().IsOpen());
    Frames(1);
    ASSERT_TRUE(Tap(buy ? "ButtonStoreBuy" : "ButtonStoreCancel"));
    Frames(3);
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the lines
  // are on disk before anything reads them.
  void WriteLedger(const std::string& lines) { std::ofstream(folder.File(StoreLedger::kFileName)) << lines; }
  // An unknown token fails the test but still returns a state, so the checks after it go on.
  PurchaseState StateOf(const std::string& token) {
    for (const Purchase& p : store->Ledger()) {
      if (p.token == token) return p.state;
    }
    ADD_FAILURE() << "no purchase " << token;
    return PurchaseState::Failed;
  }
  int Crystals() const { return pref::Crystals.Get(prefs); }
  std::string Caption(const std::string& button) {
    return ButtonNamed(button)->gameObject()->transform.Find("text")->gameObject()->GetComponent<Text>()->text;
  }

  LocalStore* store = nullptr;
};

// Consuming is what lets the pack be bought again: 40 becomes 540, then 1040. A successful
// purchase shows no message.
TEST_F(StorePurchasesTest, TheCrystalPackIsPaidForThenGrantedAndConsumed) {
  Open();
  EXPECT_EQ(Caption("BuyCrystals"), "500 crystals ($0.99)");
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("BuyCrystals"));
  Frames(3);
  EXPECT_EQ(Crystals(), 40) << "nothing before the purchase";
  Answer(true);
  EXPECT_EQ(Crystals(), 540);
  EXPECT_EQ(pref::ach(0).Get(prefs), 1) << "the first purchase";
  ASSERT_EQ(store->Ledger().size(), 1u);
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Consumed);

  ASSERT_TRUE(Tap("BuyCrystals"));
  Answer(true);
  EXPECT_EQ(Crystals(), 1040) << "bought again";
  EXPECT_EQ(Message(), "");
}

TEST_F(StorePurchasesTest, RemoveAdsIsPaidForThenAppliedAndOwnedForGood) {
  Open();
  EXPECT_EQ(Caption("RemoveAds"), "Remove ads ($1.99)");
  ASSERT_TRUE(Tap("RemoveAds"));
  Answer(true);
  EXPECT_EQ(pref::NoAds.Get(prefs), 1);
  EXPECT_EQ(pref::ach(0).Get(prefs), 1);
  ASSERT_EQ(store->Ledger().size(), 1u);
  // Acknowledged and not consumed, because this product stays owned and is never sold again to the
  // same account.
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Acknowledged);
  Frames(70);
  EXPECT_FALSE(Shown(lobby->AdsButton));
}

TEST_F(StorePurchasesTest, CancelledNothingChangesAndNothingIsSaid) {
  Open();
  ASSERT_TRUE(Tap("RemoveAds"));
  Answer(false);
  EXPECT_EQ(pref::NoAds.Get(prefs), 0);
  EXPECT_EQ(pref::ach(0).Get(prefs), 0);
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(Shown(lobby->AdsButton));
}

TEST_F(StorePurchasesTest, AFailedPurchaseSaysWhyAndGrantsNothing) {
  // Both rounds share one engine, so each Open attaches a new store and puts the crystals back to
  // 40. Offline no sheet appears, so there is nothing to answer and the failure comes by itself.
  for (const auto answer : {LocalStore::Answer::Fail, LocalStore::Answer::Offline}) {
    Open(answer);
    ASSERT_TRUE(Tap("OpenMarket"));
    ASSERT_TRUE(Tap("BuyCrystals"));
    if (answer == LocalStore::Answer::Fail) {
      Answer(true);
      EXPECT_EQ(Message(), std::string("The purchase failed: ") + LocalStore::kDeclined + ".");
    } else {
      EXPECT_FALSE(store->Sheet().IsOpen()) << "no store to show it";
      Frames(3);
      EXPECT_EQ(Message(), std::string("The purchase failed: ") + LocalStore::kNoNetwork + ".");
      EXPECT_EQ(Caption("BuyCrystals"), "500 crystals") << "no price without the store";
    }
    EXPECT_EQ(Crystals(), 40);
  }
}

TEST_F(StorePurchasesTest, APendingPurchaseIsSaidAndGrantedWhenItCompletes) {
  Open(LocalStore::Answer::Pending);
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("BuyCrystals"));
  Answer(true);
  EXPECT_EQ(Message(), StorePurchases::kPending);
  EXPECT_EQ(Crystals(), 40);
  // Waits out the whole pending time at sixty frames a second, and five frames more for the grant.
  Frames(static_cast<int>(LocalStore::kPendingSeconds * 60) + 5);
  EXPECT_EQ(Crystals(), 540);
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Consumed);
}

// Where a kill can leave a purchase: paid for and not granted, granted and
// saved but not finished. Either way the start settles it, granting once.
TEST_F(StorePurchasesTest, AtStartAnUnfinishedPurchaseIsGrantedUnlessItWasAlready) {
  WriteLedger(
      "GBS.a\tcrystals_500\tpurchased\t1\t\nGBS.b\tcrystals_500\tpurchased\t2\t\n"
      "GBS.c\tcrystals_500\tconsumed\t3\t\n");
  // Written before the menu opens, since the start compares this book with the ledger. GBS.a is
  // missing from it and is granted, 40 + 500 = 540; GBS.b is listed and is only consumed. Granting
  // both would give 1040.
  PurchaseBook::MarkGranted(prefs, "GBS.b");
  PurchaseBook::MarkGranted(prefs, "GBS.c");
  Open();
  EXPECT_EQ(Crystals(), 540) << "GBS.a only";
  EXPECT_EQ(StateOf("GBS.a"), PurchaseState::Consumed);
  EXPECT_EQ(StateOf("GBS.b"), PurchaseState::Consumed);
  EXPECT_EQ(pref::purchasesGranted.Get(prefs), "GBS.a GBS.b") << "the consumed GBS.c is forgotten";

  OpenMenu();
  Frames(3);
  EXPECT_EQ(Crystals(), 540) << "a later start grants nothing";
}

// The grant waits for the profile: a load would otherwise replace what it added.
TEST_F(StorePurchasesTest, NothingIsGrantedBeforeAProfileHasLoaded) {
  WriteLedger("GBS.a\tcrystals_500\tpurchased\t1\t\n");
  AttachStore();
  // Opens the menu without a profile, which Open would have loaded. Ten frames are more than the
  // three in which other tests see a grant, so the purchase is held back and not just late.
  OpenMenu(false);
  Frames(10);
  EXPECT_EQ(StateOf("GBS.a"), PurchaseState::Purchased);
  EXPECT_FALSE(PurchaseBook::IsGranted(prefs, "GBS.a"));
}

// The start grants what the ledger shows as owned and says nothing. A restore after that finds
// nothing new and says so.
TEST_F(StorePurchasesTest, OwnedRemoveAdsReachesANewDeviceAtStartAndOnRestore) {
  WriteLedger("GBS.r\tremove_ads\tacknowledged\t1\t\n");
  Open();
  EXPECT_EQ(pref::NoAds.Get(prefs), 1) << "restored at start";
  EXPECT_EQ(Message(), "");
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("RestorePurchases"));
  Frames(3);
  EXPECT_EQ(Message(), StorePurchases::kNothingRestored);
}

// Bought on another device of the account while this one runs.
TEST_F(StorePurchasesTest, RestorePurchasesSaysWhatItRestored) {
  Open();
  // Written after the menu's start has already looked, so only the restore can find it; this time
  // the product is named in the message.
  WriteLedger("GBS.r\tremove_ads\tacknowledged\t1\t\n");
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("RestorePurchases"));
  Frames(3);
  EXPECT_EQ(Message(), "Restored: Remove ads.");
  EXPECT_EQ(pref::NoAds.Get(prefs), 1);
}

TEST_F(StorePurchasesTest, WithoutAStoreNothingIsSoldAndThePlayerIsTold) {
  // No store is attached, so store stays null and Answer must not be used here.
  OpenMenu();
  Frames(3);
  ASSERT_TRUE(Tap("RemoveAds"));
  EXPECT_EQ(Message(), StorePurchases::kUnavailable);
  EXPECT_EQ(pref::NoAds.Get(prefs), 0);
}

TEST_F(StorePurchasesTest, AnOwnedProductIsNotSoldTwice) {
  Open();
  ASSERT_TRUE(Tap("RemoveAds"));
  Answer(true);
  // The button goes away once adverts are removed; it is shown again to reach the refusal behind
  // it.
  lobby->AdsButton->SetActive(true);
  ASSERT_TRUE(Tap("RemoveAds"));
  Frames(3);
  EXPECT_FALSE(store->Sheet().IsOpen());
  EXPECT_EQ(Message(), StorePurchases::kAlreadyOwned);
  EXPECT_EQ(store->Ledger().size(), 1u);
}

// Nothing else would show the sheet, nor could anyone answer it.
TEST_F(StorePurchasesTest, ASheetStillUpWhenTheMenuGoesIsCancelled) {
  Open();
  ASSERT_TRUE(Tap("RemoveAds"));
  Frames(1);
  // Opening the menu again replaces the scene that showed the sheet. The purchase must end as
  // cancelled, or the store would stay busy and refuse the next one.
  OpenMenu();
  Frames(3);
  EXPECT_FALSE(store->Sheet().IsOpen());
  ASSERT_EQ(store->Ledger().size(), 1u);
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Cancelled);
  EXPECT_EQ(pref::NoAds.Get(prefs), 0);
  ASSERT_TRUE(Tap("RemoveAds")) << "the store sells again";
  EXPECT_TRUE(store->Sheet().IsOpen());
}

// A store of preferences whose disk refuses commits while `full` is set.
class FullDiskPreferences : public MemoryPreferenceStore {
 public:
  // While full is set the base is not called at all. Values already set stay readable in memory,
  // so a grant can be visible and yet unsaved.
  bool Commit() override { return !full && MemoryPreferenceStore::Commit(); }
  bool full = false;
};

// The menu on preferences that cannot be saved for a while: a grant that is
// not on the disk must not let the store forget the purchase.
class UnsavedGrantTest : public Stores, public ::testing::Test {
 protected:
  UnsavedGrantTest() {
    // The echo is a setting of the whole process, so the destructor turns it on again.
    Debug::SetEchoToStderr(false);
    RegisterGameOperations(engine.Operations());
    engine.RegisterScene("menu", BuildMenuScene);
    LocalStore::Options options;
    options.storeDir = folder.Path();
    store = stores.emplace_back(std::make_unique<LocalStore>(options)).get();
    store->SetCatalog(StoreProductIds::FromSettings(engine.GetSettings()).Catalog());
    store->AttachTo(engine);
  }
  ~UnsavedGrantTest() override { Debug::SetEchoToStderr(true); }

  void OpenMenu() {
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    auto* keeper = engine.ActiveScene()->FindObjectOfType<DataControll>(true);
    // A profile is made only at the first opening; the second goes on with the stored one, as a
    // restart would.
    if (!pref::DATA.Exists(prefs)) keeper->GenerateNewProfile("Tester");
    keeper->PublicData();
    Frames(3);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60);
  }
  Button* Shown(const std::string& name) {
    for (Button* b : engine.ActiveScene()->FindObjectsOfType<Button>(false)) {
      if (b->gameObject()->name == name && b->IsActiveAndEnabled()) return b;
    }
    ADD_FAILURE() << "no shown button " << name;
    return nullptr;
  }
  void Press(const std::string& name) {
    // Shown has already failed the test when there is no such button, so the press is just
    // skipped.
    if (Button* b = Shown(name)) b->Press();
    Frames(3);
  }

  // Declared before the engine, which is built on both and has to be destroyed first.
  FullDiskPreferences prefs;
  testing::TestDevice device;
  Engine engine{prefs, device};
  LocalStore* store = nullptr;
};

// The disk fills up only after the menu has opened, so the profile itself is saved. The purchase
// then adds 500 in memory but stays Purchased. The next start is a reload on the same preferences:
// it finds the token already granted, saves, and consumes the purchase, leaving 500 and not 1000.
TEST_F(UnsavedGrantTest, AGrantNotYetSavedLeavesThePurchaseUnfinishedForTheNextStart) {
  OpenMenu();
  prefs.full = true;
  Press("OpenMarket");
  Press("BuyCrystals");
  Press("ButtonStoreBuy");
  EXPECT_EQ(pref::Crystals.Get(prefs), 500) << "granted, in memory";
  ASSERT_EQ(store->Ledger().size(), 1u);
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Purchased) << "not finished while the grant is unsaved";

  prefs.full = false;
  OpenMenu();
  EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Consumed);
  EXPECT_EQ(pref::Crystals.Get(prefs), 500) << "finished at the next start, not granted again";
}

}  // namespace
}  // namespace gelbound
