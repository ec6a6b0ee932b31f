/*
 * Buys items in the market of the game's own menu scene and checks the balance, the six unlock
 * flags and the message shown. Balance and flags live in the preferences, one character of the
 * flag text per item, and are seeded before the menu opens. A purchase works on the values stored
 * at that moment and also updates the stored profile text, so a later load brings it back. Labels
 * and greyed buttons follow in the next physics step.
 */
#include "lobby/MarketControll.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "scenes/menu/MarketScreen.h"

namespace gelbound {
namespace {

class MarketControllTest : public testing::MenuFixture {
 protected:
  // Both values are stored before OpenMenu, which starts the market; a flag text of the wrong form
  // is already repaired when this returns.
  void OpenMarket(int crystals, const std::string& unlock = "000000") {
    pref::Crystals.Set(prefs, crystals);
    pref::Unlock.Set(prefs, unlock);
    OpenMenu();
  }
  int Crystals() const { return pref::Crystals.Get(prefs); }
  std::string Unlock() const { return pref::Unlock.Get(prefs); }
};

// What the balance does not reach is greyed, and a tap on it says why; what
// it reaches stays open, and follows the balance as it changes.
TEST_F(MarketControllTest, BuyButtonsTheBalanceDoesNotReachLookUnavailableAndSayWhy) {
  OpenMarket(50);
  // Fixed prices keep the 80 in the message independent of the game's own price list. With 50
  // crystals, item 0 at 40 is within reach and item 1 at 80 is not.
  market->prices = {40, 80, 150, 250, 100, 200};
  ASSERT_TRUE(Tap("OpenMarket"));
  Step();
  const auto buy = [this](int id) { return market->Buttons[id]->GetComponent<Button>(); };
  EXPECT_TRUE(buy(0)->interactable);
  EXPECT_FALSE(buy(1)->interactable);
  EXPECT_FALSE(buy(1)->Press());
  buy(1)->Refuse();  // what a tap on a greyed button does
  EXPECT_EQ(Message(), "Not enough crystals: it costs 80, you have 50. Arena runs earn crystals.");
  EXPECT_EQ(Crystals(), 50);
  market->BuyCrystals();
  Step();
  EXPECT_TRUE(buy(1)->interactable) << "550 crystals reach it now";
}

TEST_F(MarketControllTest, APurchaseNeedsTheWholePrice) {
  struct Case {
    int crystals;
    int left;
    const char* unlock;
  };
  // Covers both sides of the limit: exactly 100 buys and leaves 0, while 99 is one short and
  // changes neither balance nor flags.
  const Case cases[] = {{100, 0, "000010"}, {99, 99, "000000"}, {250, 150, "000010"}};
  for (const Case& c : cases) {
    OpenMarket(c.crystals);
    market->prices[4] = 100;
    market->Buy(4);
    EXPECT_EQ(Crystals(), c.left) << c.crystals;
    EXPECT_EQ(market->Crystals, c.left) << c.crystals;
    EXPECT_EQ(Unlock(), c.unlock) << c.crystals;
    // An unchanged balance marks the refused row, the only one that expects a message.
    EXPECT_EQ(Message(),
              c.left == c.crystals ? "Not enough crystals: it costs 100, you have 99. Arena runs earn crystals." : "")
        << c.crystals;
  }
}

TEST_F(MarketControllTest, EachPurchaseSetsOnlyItsOwnFlag) {
  OpenMarket(1000);
  // The last flag first and then the first, so each purchase has to keep what the other end of the
  // text holds.
  market->Buy(5);
  EXPECT_EQ(Unlock(), "000001");
  market->Buy(0);
  EXPECT_EQ(Unlock(), "100001");
  EXPECT_TRUE(market->isBuy(0));
  EXPECT_FALSE(market->isBuy(1));
  EXPECT_TRUE(market->isBuy(5));
  EXPECT_EQ(Crystals(), 1000 - kMarketPrices[5] - kMarketPrices[0]);
}

TEST_F(MarketControllTest, AnItemAlreadyBoughtCostsNothing) {
  OpenMarket(1000, "001000");
  market->Buy(2);
  EXPECT_EQ(Crystals(), 1000);
  EXPECT_EQ(Unlock(), "001000");
  EXPECT_EQ(pref::ach(0).Get(prefs), 0) << "nothing was bought";
  EXPECT_EQ(Message(), "You own it already.");
}

TEST_F(MarketControllTest, ItemsPastTheSixAreNeitherSoldNorBought) {
  OpenMarket(1000);
  // -1 and 6 are the nearest neighbours of the valid ids 0 to 5; isBuy must answer false for them
  // too.
  for (const int id : {-1, 6, 40}) {
    market->Buy(id);
    EXPECT_FALSE(market->isBuy(id)) << id;
  }
  EXPECT_EQ(Crystals(), 1000);
  EXPECT_EQ(Unlock(), "000000");
}

TEST_F(MarketControllTest, TheFirstPurchaseIsEarnedOnce) {
  for (const int earlier : {0, 1, 2}) {
    pref::ach(0).Set(prefs, earlier);
    // Locks all six items again, so item 1 can really be bought in each round.
    OpenMarket(1000);
    market->Buy(1);
    EXPECT_EQ(pref::ach(0).Get(prefs), earlier == 0 ? 1 : earlier) << earlier;
  }
}

// What a purchase of the crystal pack runs (StorePurchasesTest buys it).
TEST_F(MarketControllTest, TheCrystalGrantAddsFiveHundredAndCountsAsAPurchase) {
  OpenMarket(7);
  market->BuyCrystals();
  EXPECT_EQ(Crystals(), 507);
  EXPECT_EQ(pref::ach(0).Get(prefs), 1);
  Step();
  EXPECT_EQ(market->_crystalsCountText->text, "507");
}

TEST_F(MarketControllTest, TheGrantDoesNotWrapAHugeBalance) {
  // Adding 500 would pass the largest int by 453, so the balance stops at 2147483647 and does not
  // turn negative.
  OpenMarket(2147483600);
  market->BuyCrystals();
  EXPECT_EQ(Crystals(), 2147483647);
}

TEST_F(MarketControllTest, BoughtItemsShowTheirFrameInPlaceOfTheirButton) {
  OpenMarket(1000, "100000");
  EXPECT_FALSE(market->Buttons[0]->activeSelf());
  EXPECT_TRUE(market->Ram[0]->activeSelf());
  for (int item = 1; item < 6; ++item) {
    EXPECT_TRUE(market->Buttons[item]->activeSelf()) << item;
    EXPECT_FALSE(market->Ram[item]->activeSelf()) << item;
  }
  ASSERT_TRUE(Tap("OpenMarket"));
  ASSERT_TRUE(Tap("Buy3"));
  EXPECT_FALSE(market->Buttons[3]->activeSelf()) << "a purchase changes the market at once";
  EXPECT_TRUE(market->Ram[3]->activeSelf());
  EXPECT_FALSE(Tap("Buy3"));
}

TEST_F(MarketControllTest, TheLabelFollowsTheStoredBalanceEachPhysicsStep) {
  OpenMarket(40);
  Step();
  EXPECT_EQ(market->_crystalsCountText->text, "40");
  pref::Crystals.Set(prefs, 41);
  Step();
  EXPECT_EQ(market->_crystalsCountText->text, "41");
  // A missing key counts as an empty balance, so the label must drop to 0 and not keep 41.
  pref::Crystals.Delete(prefs);
  Step();
  EXPECT_EQ(market->_crystalsCountText->text, "0");
}

TEST_F(MarketControllTest, APurchaseSpendsTheBalanceAsStoredNow) {
  OpenMarket(500);
  pref::Crystals.Set(prefs, 60);  // a sign-in in the menu loaded another profile's head
  market->Buy(0);
  EXPECT_EQ(Crystals(), 60 - kMarketPrices[0]);
  // The 500 crystals from the market's start are no longer there: what is left of the 60 does not
  // reach item 3, so nothing changes.
  market->Buy(3);
  EXPECT_EQ(Crystals(), 60 - kMarketPrices[0]) << "the old balance is not spent";
}

TEST_F(MarketControllTest, PurchasesSurviveTheNextLoadOfTheStoredProfile) {
  OpenMarket(100);
  market->Buy(0);
  lobby->NoAds();
  const std::string stored = pref::DATA.Get(prefs);
  // The stored text begins with the adverts flag, the unlock flags, the crystals and the name:
  // item 0 costs 40, so 100 crystals became 60.
  ASSERT_EQ(stored.rfind("1%100000%60%Tester/", 0), 0u) << stored;
  // The next menu start loads "DATA" and stores its head back.
  pref::Crystals.Set(prefs, 100);
  pref::Unlock.Set(prefs, "000000");
  // A false result means the text was accepted; the three values below must then come from it and
  // not from the preferences just reset.
  ASSERT_FALSE(keeper->LoadProfileText(stored));
  EXPECT_EQ(Unlock(), "100000");
  EXPECT_EQ(Crystals(), 60);
  EXPECT_EQ(pref::NoAds.Get(prefs), 1);
}

TEST_F(MarketControllTest, AForeignUnlockTextIsRepairedToSixFlagsKeepingItsOwn) {
  struct Case {
    const char* stored;
    const char* repaired;
  };
  // The text is cut or padded to six places and every character but '1' becomes '0': "0100011"
  // loses its seventh, "01" gains four zeros, and "1x1y1z" turns into "101010".
  const Case cases[] = {
      {"000000", "000000"},  {"", "000000"},       {"01", "010000"},
      {"0100011", "010001"}, {"1x1y1z", "101010"}, {"11111111", "111111"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarketControll::RepairedFlags(c.stored), c.repaired) << c.stored;

  OpenMarket(1000, "01");
  EXPECT_EQ(Unlock(), "010000") << "put right as the market starts";
  EXPECT_EQ(pref::DATA.Get(prefs).rfind("0%010000%1000%", 0), 0u) << "and in the stored profile";
  // Shortened while the market is already running, so this time the purchase itself has to fill up
  // "0001" before it sets flag 5.
  pref::Unlock.Set(prefs, "0001");
  market->Buy(5);
  EXPECT_EQ(Unlock(), "000101") << "a purchase keeps the flags it found";
}

}  // namespace
}  // namespace gelbound
