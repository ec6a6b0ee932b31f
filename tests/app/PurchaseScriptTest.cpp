/*
 * Plays purchases through the real game: each test writes a script of presses, runs the game
 * headless on a fresh data folder and reads the printed purchases, preferences and messages. What
 * one run leaves in that folder is what the next one starts from, so a second run on it stands for
 * a restart. Counts and StoredCrystals turn the output into numbers that must agree: 500 crystals
 * for each pack consumed. The last test kills the game during its purchases and checks that
 * agreement after each new start.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/RunGame.h"
#include "support/ScriptedRun.h"

namespace gelbound {
namespace {

using testing::HasLine;
using testing::StartWithProfile;
using testing::WriteScript;

// The purchases --print-purchases lists, by product and state.
std::map<std::string, int> Counts(const std::string& out) {
  std::map<std::string, int> counts;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // The output also holds preferences and other lines; only rows that begin with a purchase
    // token are counted.
    if (line.rfind("GBS.", 0) != 0) continue;
    std::istringstream fields(line);
    std::string token, product, state;
    std::getline(fields, token, '\t');
    std::getline(fields, product, '\t');
    std::getline(fields, state, '\t');
    // The key joins both fields, as in "crystals_500 consumed", and a missing key starts at 0.
    ++counts[product + " " + state];
  }
  return counts;
}

// The newline in the search ties the match to the start of a line, and 14 is the length of the
// searched text: 1 + 8 + 1 + 3 + 1. The -1 for a missing row can equal no multiple of 500, so a
// lost preference fails the kill test.
int StoredCrystals(const std::string& out) {
  const auto at = out.find("\nCrystals\tint\t");
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + 14));
}

// RemoveAds is pressed before the market is opened, BuyCrystals after it. The last wait leaves the
// store time to answer before the script ends.
const char* kBuyBoth = "wait 1\npress RemoveAds\nwait 0.5\npress OpenMarket\npress BuyCrystals\nwait 0.5\n";

TEST(PurchaseScript, BoughtAndGrantedOnceTheNextStartKeepsBothAndGrantsNothingMore) {
  const std::string data = testing::FreshFolder("purchase-ok");
  const std::string script = WriteScript(data, "buy.txt", kBuyBoth);
  // The profile begins with 40 crystals, so one grant makes 540 and a second would make 1040.
  const auto run =
      testing::RunGame(StartWithProfile(data, 40) + " --script " + script + " --print-purchases --print-prefs");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(HasLine(run.out, "Crystals\tint\t540")) << run.out;
  EXPECT_TRUE(HasLine(run.out, "NoAds\tint\t1")) << run.out;
  EXPECT_EQ(Counts(run.out), (std::map<std::string, int>{{"crystals_500 consumed", 1}, {"remove_ads acknowledged", 1}}))
      << run.out;

  // StartWithProfile is left out here, so the balance printed is the one the first run saved and
  // not a profile set up again.
  const auto next = testing::RunGame("--headless --data-dir " + data + " --seconds 1 --print-purchases --print-prefs");
  EXPECT_TRUE(HasLine(next.out, "Crystals\tint\t540")) << next.out;
  EXPECT_TRUE(HasLine(next.out, "NoAds\tint\t1")) << next.out;
}

// What the player is told for each answer; only a purchase grants.
TEST(PurchaseScript, EachAnswerOfTheStoreIsToldAndGrantsNothingUnpaid) {
  const struct {
    const char* store;
    const char* message;  // on stderr, as the message panel logs it; "" for none
    // nullptr where the store must hold no record of the attempt at all, unlike a cancelled or
    // failed purchase, which stays listed.
    const char* state;
  } cases[] = {
      {"--store cancel", "", "cancelled"},
      {"--store fail", "The purchase failed: the payment was declined.", "failed"},
      {"--fail purchase=1", "The purchase failed: the store had an error.", "failed"},
      {"--store offline", "The purchase failed: no network.", nullptr},
      {"--offline", "The purchase failed: no network.", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.store);
    const std::string data = testing::FreshFolder("purchase-answers");
    const std::string script = WriteScript(data, "buy.txt", "wait 1\npress OpenMarket\npress BuyCrystals\nwait 1\n");
    const auto run = testing::RunGame(StartWithProfile(data, 40) + " " + c.store + " --script " + script +
                                      " --print-purchases --print-prefs");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "Crystals\tint\t40")) << run.out;
    // Tests for a first character: with an empty message, stderr must show no message to the
    // player of any kind.
    if (*c.message) {
      EXPECT_NE(run.err.find(std::string("message to the player: ") + c.message), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err.find("message to the player"), std::string::npos) << run.err;
    }
    // The whole map is compared, so an extra record in another state fails as well.
    const std::map<std::string, int> expected =
        c.state ? std::map<std::string, int>{{std::string("crystals_500 ") + c.state, 1}}
                : std::map<std::string, int>{};
    EXPECT_EQ(Counts(run.out), expected) << run.out;
  }
}

// Three runs on one folder. The first waits long enough for its pack to complete: 40 + 500 = 540.
// The second buys another and ends while that is pending, so the balance stays at 540. The third,
// without the pending store, grants it at the start: 540 + 500 = 1040, with two packs consumed.
TEST(PurchaseScript, APendingPurchaseIsToldThenGrantedWhenItCompletesOrAtTheNextStart) {
  const std::string data = testing::FreshFolder("purchase-pending");
  const std::string buy = "wait 1\npress OpenMarket\npress BuyCrystals\nwait 1\n";
  const auto waited = testing::RunGame(StartWithProfile(data, 40) + " --store pending --script " +
                                       WriteScript(data, "buy.txt", buy + "wait 4\n") + " --print-prefs");
  ASSERT_EQ(waited.status, 0) << waited.err;
  EXPECT_NE(waited.err.find("message to the player: Your purchase is pending"), std::string::npos) << waited.err;
  EXPECT_TRUE(HasLine(waited.out, "Crystals\tint\t540")) << "completed a few seconds later\n" << waited.out;

  const auto quit = testing::RunGame("--headless --data-dir " + data + " --store pending --script " +
                                     WriteScript(data, "quick.txt", buy) + " --print-purchases --print-prefs");
  EXPECT_TRUE(HasLine(quit.out, "Crystals\tint\t540")) << quit.out;
  // Only the pending pack is looked at, since the pack consumed by the first run is listed too.
  EXPECT_EQ(Counts(quit.out)["crystals_500 pending"], 1) << quit.out;
  const auto next = testing::RunGame("--headless --data-dir " + data + " --seconds 1 --print-purchases --print-prefs");
  EXPECT_TRUE(HasLine(next.out, "Crystals\tint\t1040")) << next.out;
  EXPECT_EQ(Counts(next.out), (std::map<std::string, int>{{"crystals_500 consumed", 2}})) << next.out;
}

// Two data folders on one store folder: a phone and a tablet of one account.
TEST(PurchaseScript, TwoDevicesOfOneAccountShareRemoveAdsAndNotTheCrystals) {
  // Preferences live in the data folders and purchases in the store folder, so only what is read
  // from the store can pass from phone to tablet.
  const std::string phone = testing::FreshFolder("purchase-phone");
  const std::string tablet = testing::FreshFolder("purchase-tablet");
  const std::string store = testing::FreshFolder("purchase-store");
  const auto bought = testing::RunGame(StartWithProfile(phone, 40) + " --store-dir " + store + " --script " +
                                       WriteScript(phone, "buy.txt", kBuyBoth) + " --print-prefs");
  ASSERT_EQ(bought.status, 0) << bought.err;
  ASSERT_TRUE(HasLine(bought.out, "NoAds\tint\t1")) << bought.out;

  const std::string restore = "wait 1\npress OpenMarket\npress RestorePurchases\nwait 0.5\n";
  const auto other = testing::RunGame(StartWithProfile(tablet, 40) + " --store-dir " + store + " --script " +
                                      WriteScript(tablet, "restore.txt", restore) + " --print-prefs");
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_TRUE(HasLine(other.out, "NoAds\tint\t1")) << "restored at start\n" << other.out;
  EXPECT_TRUE(HasLine(other.out, "Crystals\tint\t40")) << "the pack was the phone's, and consumed\n" << other.out;
  // RemoveAds has already come back at the start, so the press on RestorePurchases finds nothing
  // left to do.
  EXPECT_NE(other.err.find("message to the player: Nothing to restore"), std::string::npos) << other.err;
}

TEST(PurchaseScript, ADamagedLedgerIsSetAsideWithAMessageAndNotWiped) {
  const std::string data = testing::FreshFolder("purchase-damaged");
  std::filesystem::create_directories(data + "/store");
  const std::string damaged = "GBS.1\tremove_ads\tacknowledged\t17\t\nGBS.2\tcrystals_500\tpurch";
  testing::WriteScript(data, "store/ledger", damaged);
  const auto run = testing::RunGame(StartWithProfile(data, 40) + " --seconds 1 --print-purchases");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("purchase records were damaged (line 2: not ended)"), std::string::npos) << run.err;
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/store")) {
    // The suffix after the dash is left open; only the start of the name is checked.
    if (entry.path().filename().string().rfind("ledger.damaged-", 0) != 0) continue;
    std::ifstream aside(entry.path());
    // The copy must equal the damaged bytes exactly, the good first row included, so that nothing
    // in it is lost.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    ++kept;
  }
  EXPECT_EQ(kept, 1);
}

// A device buying crystal packs as fast as it can, killed at a random
// moment, then started again, kill after kill: the crystals added are 500
// for every pack the store holds as consumed, never more, never less, and
// no start leaves a paid pack ungranted.
TEST(PurchaseScript, KilledAtAnyMomentOfItsPurchasesTheGameGrantsEachExactlyOnce) {
  constexpr int kKills = 200;
  const std::string data = testing::FreshFolder("purchase-kills");
  // Starting from 0 crystals lets the balance be compared with 500 times the packs consumed, with
  // nothing to subtract.
  ASSERT_EQ(testing::RunGame(StartWithProfile(data, 0) + " --seconds 0.5").status, 0);
  std::string script = "wait 0.2\npress OpenMarket\n";
  // Twelve presses, 0.05 s apart, put many steps of buying, granting and consuming within reach of
  // a kill.
  for (int i = 0; i < 12; ++i) script += "press BuyCrystals\nwait 0.05\n";
  const std::string path = WriteScript(data, "buy.txt", script);
  // The kills fall within a whole run, however fast this build and this
  // machine's load run one: the window starts at a run's length and shrinks
  // whenever a run ends before its kill.
  const auto before = std::chrono::steady_clock::now();
  const auto whole = testing::RunGame("--headless --data-dir " + data + " --script " + path + " --print-purchases");
  ASSERT_EQ(whole.status, 0) << whole.err;
  double windowUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count();
  // This run's packs stay in the folder and count in the later totals, so they are kept as the
  // base to compare with.
  const int unkilled = Counts(whole.out)["crystals_500 consumed"];
  std::random_device seedSource;
  const unsigned seed = seedSource();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  int killed = 0;
  int granted = unkilled;
  // The cap of 600 rounds ends the loop when runs keep finishing before their kill; the check on
  // killed then fails.
  for (int round = 0; killed < kKills && round < 3 * kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The child becomes the game itself through execl, so the kill hits the game and not a shell
    // around it. Its output goes to /dev/null.
    testing::Child buyer([&](int) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execl(GELBOUND_EXE, GELBOUND_EXE, "--headless", "--data-dir", data.c_str(), "--script", path.c_str(),
              static_cast<char*>(nullptr));
      // Reached only when execl failed, since on success it does not return.
      return 127;
    });
    ASSERT_TRUE(buyer.Started());
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::micro>(std::uniform_real_distribution<double>(0.0, windowUs)(random)));
    buyer.Kill();
    // A run that ended by itself was not hit: it does not count, and the window shrinks by a
    // fifth, from 1000 ms to 800 and then 640.
    if (WIFSIGNALED(buyer.Wait())) {
      ++killed;
    } else {
      windowUs *= 0.8;
    }

    // This start must repair whatever the kill left, without a script, before the books are
    // compared.
    const auto start =
        testing::RunGame("--headless --data-dir " + data + " --seconds 0.3 --print-purchases --print-prefs");
    ASSERT_EQ(start.status, 0) << start.err;
    const std::map<std::string, int> counts = Counts(start.out);
    // count on a map is 0 or 1 here, so the sum is 0 only when neither unfinished state is listed.
    ASSERT_EQ(counts.count("crystals_500 purchased") + counts.count("crystals_500 granted"), 0u)
        << "the start finished every pack\n"
        << start.out;
    const auto consumed = counts.find("crystals_500 consumed");
    // A total over all rounds, not this round's share: 30 packs consumed must go with 15000
    // crystals.
    granted = consumed == counts.end() ? 0 : consumed->second;
    ASSERT_EQ(StoredCrystals(start.out), 500 * granted) << start.out;
  }
  std::cout << "purchase kill loop: " << killed << " kills, " << granted - unkilled << " packs granted\n";
  EXPECT_EQ(killed, kKills);
  // Without this the loop could pass with each kill landing before the first purchase.
  EXPECT_GT(granted, unkilled) << "the kills landed among the purchases";
}

}  // namespace
}  // namespace gelbound
