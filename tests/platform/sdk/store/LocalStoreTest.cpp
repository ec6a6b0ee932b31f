/*
 * Drives LocalStore through buying, querying, finishing and restarting with no real waiting and
 * nobody at the purchase sheet. The fixture gives each store a temporary folder, a clock set by
 * hand and a fixed wall time, and gathers purchase results in one vector. A test launches a
 * purchase, answers the sheet, then pumps frames, because results arrive from Pump and not from
 * the tap. Stores made within one test share the folder, so the ledger file in it carries
 * purchases from one store to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/store/LocalStore.h"
#include "platform/sdk/store/StoreLedger.h"

namespace gelbound {
namespace {

namespace fs = std::filesystem;

const std::vector<StoreProduct> kCatalog{{"remove_ads", "Remove ads", "$1.99"}, {"gems", "500 crystals", "$0.99"}};

// A store on a clock the test moves; Pump is one frame start. Every result
// the store reports is kept in `results`.
class LocalStoreTest : public ::testing::Test {
 protected:
  LocalStoreTest() { Debug::SetEchoToStderr(false); }
  ~LocalStoreTest() override { Debug::SetEchoToStderr(true); }

  // Overwrites any storeDir in the options, so a second call within a test opens the same ledger
  // again, as a restart would. The lambdas capture the fixture: moving `now` moves the clock of
  // every store made here, and no store may outlive the fixture.
  std::unique_ptr<LocalStore> Make(LocalStore::Options options = {}) {
    options.storeDir = folder.Path();
    auto store = std::make_unique<LocalStore>(
        options, [this] { return now; }, [] { return 1798761600LL; });
    store->SetCatalog(kCatalog);
    store->SetPurchasesUpdatedHandler([this](const PurchaseResult& result) { results.push_back(result); });
    return store;
  }
  static void Frames(LocalStore& store, int count = 2) {
    for (int i = 0; i < count; ++i) store.Pump();
  }
  // Buys `product`, answering the sheet as `buy` says; the result.
  PurchaseResult Buy(LocalStore& store, const std::string& product, bool buy = true) {
    // Emptied first so that exactly one result can be demanded below; a result left from an
    // earlier purchase would spoil the count.
    results.clear();
    store.LaunchPurchase(product);
    // A refused purchase may open no sheet, so a button is pressed only if there is one; a result
    // is expected either way.
    if (store.Sheet().IsOpen()) buy ? store.Sheet().PressBuy() : store.Sheet().PressCancel();
    Frames(store);
    EXPECT_EQ(results.size(), 1u);
    // EXPECT_EQ does not leave the function, so the vector can still be empty here, and back() on
    // it would be undefined. The caller then gets a default result to judge.
    return results.empty() ? PurchaseResult{} : results.back();
  }
  std::vector<Purchase> Owned(LocalStore& store) {
    std::vector<Purchase> owned;
    // The callback writes to a local variable, so it has to run before this method returns; the
    // frames pumped below give it the chance. It also expects the store to be reached, which rules
    // this helper out for an offline store.
    store.QueryPurchases([&](bool reached, const std::vector<Purchase>& purchases) {
      EXPECT_TRUE(reached);
      owned = purchases;
    });
    Frames(store);
    return owned;
  }

  TempFolder folder;
  double now = 0.0;
  std::vector<PurchaseResult> results;
};

// Each way the sheet can be answered, and what the ledger keeps of it.
TEST_F(LocalStoreTest, EveryAnswerReachesTheGameInALaterFrameAndTheLedger) {
  // One row sets up the store (answer, failPurchases), picks the button and names what must come
  // out. `reason` is compared with both the result and the ledger entry, so an empty one demands
  // that neither gives a reason.
  struct Case {
    const char* what;
    LocalStore::Answer answer;
    int failPurchases;
    bool buy;
    PurchaseOutcome outcome;
    PurchaseState state;
    const char* reason;
  };
  const Case cases[] = {
      {"paid", LocalStore::Answer::Ok, 0, true, PurchaseOutcome::Purchased, PurchaseState::Purchased, ""},
      {"cancelled by the player", LocalStore::Answer::Ok, 0, false, PurchaseOutcome::Cancelled,
       PurchaseState::Cancelled, ""},
      {"declined", LocalStore::Answer::Fail, 0, true, PurchaseOutcome::Failed, PurchaseState::Failed,
       LocalStore::kDeclined},
      {"the store's error", LocalStore::Answer::Ok, 1, true, PurchaseOutcome::Failed, PurchaseState::Failed,
       LocalStore::kStoreError},
      {"pending", LocalStore::Answer::Pending, 0, true, PurchaseOutcome::Pending, PurchaseState::Pending, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one folder, so each must start without a ledger. The gems paid for in the
    // first row would otherwise still be owned in the second, and the count of one entry would no
    // longer hold.
    fs::remove(fs::path(folder.Path()) / StoreLedger::kFileName);
    LocalStore::Options options;
    options.answer = c.answer;
    // With 1 here the purchase fails with kStoreError, although the answer is Ok and the buy
    // button is pressed.
    options.failPurchases = c.failPurchases;
    auto store = Make(options);
    results.clear();
    store->LaunchPurchase("gems");
    ASSERT_TRUE(store->Sheet().IsOpen());
    EXPECT_EQ(store->Sheet().Product().price, "$0.99");
    c.buy ? store->Sheet().PressBuy() : store->Sheet().PressCancel();
    EXPECT_TRUE(results.empty()) << "not in the frame of the tap";
    Frames(*store);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, c.outcome);
    EXPECT_EQ(results[0].reason, c.reason);
    // Cancelled and failed purchases are written down as well, so every row expects one entry. The
    // token ties that entry to the result the game was given.
    const std::vector<Purchase> ledger = store->Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].token, results[0].purchase.token);
    EXPECT_EQ(ledger[0].productId, "gems");
    EXPECT_EQ(ledger[0].state, c.state);
    EXPECT_EQ(ledger[0].reason, c.reason);
    EXPECT_EQ(ledger[0].time, 1798761600LL);
  }
}

TEST_F(LocalStoreTest, OfflineOrUnknownNothingShowsAndThePurchaseFails) {
  LocalStore::Options offline;
  offline.answer = LocalStore::Answer::Offline;
  auto store = Make(offline);
  const PurchaseResult result = Buy(*store, "gems");
  EXPECT_EQ(result.outcome, PurchaseOutcome::Failed);
  EXPECT_EQ(result.reason, LocalStore::kNoNetwork);
  // Starts as true so that the check below also fails if the callback never runs.
  bool reached = true;
  store->QueryPurchases([&](bool r, const std::vector<Purchase>&) { reached = r; });
  Frames(*store);
  EXPECT_FALSE(reached);

  // Opens the same folder as the offline store, so the empty ledger below speaks for both failed
  // purchases: gems while offline, and gold, which kCatalog does not have.
  auto online = Make();
  EXPECT_EQ(Buy(*online, "gold").outcome, PurchaseOutcome::Failed);
  EXPECT_TRUE(online->Ledger().empty()) << "nothing reached the store's books";
}

// A product the account owns and a purchase not yet finished both refuse a
// second purchase; a consumed one can be bought again.
TEST_F(LocalStoreTest, OwnedUntilConsumedAndAcknowledgedForGood) {
  auto store = Make();
  const PurchaseResult ads = Buy(*store, "remove_ads");
  const PurchaseResult gems = Buy(*store, "gems");
  EXPECT_EQ(Buy(*store, "gems").outcome, PurchaseOutcome::AlreadyOwned) << "unfinished";
  ASSERT_EQ(Owned(*store).size(), 2u);

  std::vector<bool> done;
  // The four callbacks append to one vector, so the expected values below follow the order of the
  // calls: acknowledge, consume, consume again, unknown token.
  store->Acknowledge(ads.purchase.token, [&](bool d) { done.push_back(d); });
  store->Consume(gems.purchase.token, [&](bool d) { done.push_back(d); });
  store->Consume(gems.purchase.token, [&](bool d) { done.push_back(d); });
  store->Consume("GBS.unknown", [&](bool d) { done.push_back(d); });
  Frames(*store);
  EXPECT_EQ(done, (std::vector<bool>{true, true, true, false})) << "finishing twice is no fault; a stranger is";

  // Consuming took gems out of what a query returns, while the acknowledged remove_ads stays in it
  // for good. That difference decides the two purchases tried below.
  const std::vector<Purchase> owned = Owned(*store);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].state, PurchaseState::Acknowledged);
  EXPECT_EQ(Buy(*store, "remove_ads").outcome, PurchaseOutcome::AlreadyOwned);
  EXPECT_EQ(Buy(*store, "gems").outcome, PurchaseOutcome::Purchased);
}

TEST_F(LocalStoreTest, APendingPurchaseCompletesAFewSecondsLaterOrAtTheNextStart) {
  LocalStore::Options pending;
  pending.answer = LocalStore::Answer::Pending;
  {
    auto store = Make(pending);
    ASSERT_EQ(Buy(*store, "gems").outcome, PurchaseOutcome::Pending);
    // Drops the Pending result that Buy left behind, so that the completion is counted alone.
    results.clear();
    // The clock stood at 0 when gems was bought, so the purchase falls due at exactly
    // kPendingSeconds: a tenth of a second earlier nothing may arrive, and reaching the limit is
    // enough.
    now = LocalStore::kPendingSeconds - 0.1;
    Frames(*store);
    EXPECT_TRUE(results.empty());
    now = LocalStore::kPendingSeconds;
    Frames(*store);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, PurchaseOutcome::Purchased);
    EXPECT_EQ(store->Ledger()[0].state, PurchaseState::Purchased);

    // The clock does not move after this purchase, so its wait has not passed when the block
    // destroys the store. Only the start of the next store can complete it.
    ASSERT_EQ(Buy(*store, "remove_ads").outcome, PurchaseOutcome::Pending);
  }
  auto restarted = Make();
  const std::vector<Purchase> owned = Owned(*restarted);
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[1].productId, "remove_ads");
  EXPECT_EQ(owned[1].state, PurchaseState::Purchased) << "completed as the store started";
}

// With nobody to press, the sheet shows for a frame and answers itself.
TEST_F(LocalStoreTest, AnsweringByItselfTheSheetPaysOrCancelsAsItIsTold) {
  // Cancel has to come first: both rounds share a ledger, and a paid remove_ads from an Ok round
  // would make the next round end as AlreadyOwned.
  for (const auto answer : {LocalStore::Answer::Cancel, LocalStore::Answer::Ok}) {
    LocalStore::Options options;
    options.answer = answer;
    options.autoAnswer = true;
    auto store = Make(options);
    results.clear();
    store->LaunchPurchase("remove_ads");
    store->Pump();
    EXPECT_FALSE(store->Sheet().IsOpen());
    store->Pump();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome,
              answer == LocalStore::Answer::Ok ? PurchaseOutcome::Purchased : PurchaseOutcome::Cancelled);
  }
}

// Two stores on one folder are two devices of one account.
TEST_F(LocalStoreTest, TwoDevicesShareTheAccountsPurchases) {
  auto phone = Make();
  auto tablet = Make();
  const PurchaseResult ads = Buy(*phone, "remove_ads");
  ASSERT_EQ(Owned(*tablet).size(), 1u);
  EXPECT_EQ(Owned(*tablet)[0].token, ads.purchase.token);
  EXPECT_EQ(Buy(*tablet, "remove_ads").outcome, PurchaseOutcome::AlreadyOwned);
  Buy(*tablet, "gems");
  // The phone's store was made before the tablet bought gems, so a count of 2 also shows that it
  // picks up what another store wrote later.
  EXPECT_EQ(phone->Ledger().size(), 2u) << "neither write lost the other's";
}

TEST_F(LocalStoreTest, ADamagedLedgerIsKeptAsideNotWipedAndTheStoreGoesOn) {
  const std::string damaged = "GBS.1\tremove_ads\tacknowledged\t17\t\nGBS.2\tgems\tpurch";
  // The stream is a temporary, closed and flushed at the end of this statement, before Make opens
  // the store on the file.
  std::ofstream(folder.File(StoreLedger::kFileName)) << damaged;
  auto store = Make();
  EXPECT_NE(store->LedgerProblem().find("line 2"), std::string::npos) << store->LedgerProblem();
  // The suffix is the fixed wall time from Make, 1798761600, written as a UTC date and time.
  EXPECT_NE(store->LedgerProblem().find("ledger.damaged-20270101-000000"), std::string::npos) << store->LedgerProblem();
  std::ifstream aside(folder.File("ledger.damaged-20270101-000000"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
  // The intact first line is not salvaged either: the whole file moves aside, which is why
  // remove_ads can be bought below instead of being refused as owned.
  EXPECT_TRUE(store->Ledger().empty());
  EXPECT_EQ(Buy(*store, "remove_ads").outcome, PurchaseOutcome::Purchased);
  EXPECT_EQ(store->Ledger().size(), 1u);
}

TEST_F(LocalStoreTest, PricesComeFromTheCatalogAndOnlyWhenTheStoreIsReached) {
  auto store = Make();
  std::vector<StoreProduct> products;
  // The catalog has no gold, so it is left out of the answer while the query as a whole still
  // succeeds.
  store->QueryProducts({"gems", "gold"}, [&](bool reached, const std::vector<StoreProduct>& p) {
    EXPECT_TRUE(reached);
    products = p;
  });
  Frames(*store);
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0].price, "$0.99");
}

TEST(LocalStoreSettings, TheStoreFolderAndItsAnswersAreSettings) {
  // This test does not use the fixture, so it silences the log echo itself and has to switch it on
  // again at the end.
  Debug::SetEchoToStderr(false);
  Settings settings;
  settings.Set("dataDir", "/data");
  // With no storeDir set, the folder is derived from dataDir by adding "/store"; an explicit
  // storeDir replaces it further down.
  EXPECT_EQ(LocalStore::OptionsFromSettings(settings).storeDir, "/data/store");
  EXPECT_EQ(LocalStore::OptionsFromSettings(settings).answer, LocalStore::Answer::Ok);
  settings.Set("storeDir", "/shared/store");
  settings.Set("store.answer", "pending");
  settings.Set("fail.purchase", "2");
  const LocalStore::Options o = LocalStore::OptionsFromSettings(settings);
  EXPECT_EQ(o.storeDir, "/shared/store");
  EXPECT_EQ(o.answer, LocalStore::Answer::Pending);
  EXPECT_EQ(o.failPurchases, 2);
  settings.Set("store.answer", "perhaps");
  EXPECT_EQ(LocalStore::OptionsFromSettings(settings).answer, LocalStore::Answer::Ok) << "refused: the default";
  settings.Set("offline", "true");
  EXPECT_EQ(LocalStore::OptionsFromSettings(settings).answer, LocalStore::Answer::Offline);
  Debug::SetEchoToStderr(true);
}

}  // namespace
}  // namespace gelbound
