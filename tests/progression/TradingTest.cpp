/*
 * Trades on the built menu scene and checks what each purchase or sale does to the coins, the
 * inventory lists, the saved profile text and the shop's result panels. Load() comes first in a
 * test because it runs the start-ups; coins and stock are then set directly before Buy or Sell is
 * called. Coins() refers to the live counter in the UI controller, so the next trade sees a value
 * written there, while Data() shows just what has been saved.
 */
#include <gtest/gtest.h>

#include "MenuTestScene.h"

namespace gelbound {
namespace {

using progression_test::MenuTest;

// Keeps the list's order and its stacks of count 0, so a comparison covers both.
std::vector<std::pair<int, int>> Stacks(const ItemsControll& items) {
  std::vector<std::pair<int, int>> stacks;
  for (const auto& stack : items.resours) stacks.emplace_back(stack->id, stack->count);
  return stacks;
}

TEST_F(MenuTest, BuyingAGemWithExactlyItsPriceJoinsTheStack) {
  Load();
  // Two gems are held already, so the purchase merges: 2 + 1 = 3, saved as 0010c3.
  GiveResource(10, 2);
  Coins() = 400;
  items->Buy(1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Stacks(*items), (std::vector<std::pair<int, int>>{{10, 3}}));
  EXPECT_EQ(items->ResourceCells().size(), 1u) << "no new cell";
  EXPECT_TRUE(Shown("Canvas/ShopScreen/PanelBought"));
  EXPECT_NE(Data().find("1deprc0cecr"), std::string::npos) << Data();
  EXPECT_NE(Data().find("inveres#0010c3e;rese%"), std::string::npos) << Data();
}

TEST_F(MenuTest, TooFewCoinsShowWhatIsMissing) {
  Load();
  Coins() = 399;
  const std::string data = Data();
  items->Buy(1);
  EXPECT_TRUE(Shown("Canvas/ShopScreen/PanelNotEnoughCoins"));
  EXPECT_EQ(TextOf("Canvas/ShopScreen/PanelNotEnoughCoins/Panel/text"), "399 / 400");
  EXPECT_EQ(Coins(), 399);
  EXPECT_TRUE(items->resours.empty());
  EXPECT_EQ(Data(), data);
}

TEST_F(MenuTest, ABoughtPieceIsTheLastInventoryCell) {
  Load();
  Give("#0001c1est00:40w;");
  Coins() = 20000;
  items->Buy(9);
  items->Buy(5);
  EXPECT_EQ(Coins(), 20000 - 7400 - 5200);
  ASSERT_EQ(items->items.size(), 3u);
  EXPECT_EQ(items->items[1]->GetString(), "#0022c1est05:70wst06:5wst07:4w;");
  EXPECT_EQ(items->items[2]->GetString(), "#0006c1est00:40wst02:3,5wst09:1w;") << "the comma as written";
  EXPECT_EQ(items->InventoryCells().size(), 3u);
  EXPECT_NE(Data().find("#0022c1est05:70wst06:5wst07:4w;#0006c1est00:40wst02:3,5wst09:1w;inveres"), std::string::npos);
}

TEST_F(MenuTest, EveryCatalogueEntryGivesWhatItSays) {
  const struct {
    int entry;
    int price;
    const char* gives;  // the record it adds
  } cases[] = {{0, 400, "#0009c1e;"},
               {3, 400, "#0012c1e;"},
               {4, 4600, "#0002c1est00:70wst01:10wst02:4w;"},
               {6, 8100, "#0010c1est07:4wst08:40wst10:20w;"},
               {7, 7400, "#0014c1est05:70wst06:5wst07:4w;"},
               {8, 7400, "#0018c1est05:70wst06:5wst07:4w;"}};
  for (const auto& c : cases) {
    // A fresh profile for each entry empties the lists, so the bought record is the first one.
    Load();
    // Paying with the exact price makes a remainder of 0 prove the price.
    Coins() = c.price;
    items->Buy(c.entry);
    EXPECT_EQ(Coins(), 0) << c.entry;
    // Entries up to 3 go to the resources and later ones to the equipment; at() throws if nothing
    // was added.
    const std::string bought = c.entry <= 3 ? items->resours.at(0)->GetString() : items->items.at(0)->GetString();
    EXPECT_EQ(bought, c.gives) << c.entry;
  }
}

TEST_F(MenuTest, SellingAStackPaysOnePriceAndEmptiesIt) {
  Load();
  // The twelve pieces bring 40 together, not 40 each.
  GiveResource(4, 12);
  GiveResource(0, 1);
  items->Sell(4);
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(Stacks(*items), (std::vector<std::pair<int, int>>{{4, 0}, {0, 1}}));
  EXPECT_TRUE(Shown("Canvas/ShopScreen/PanelSold"));
  EXPECT_EQ(TextOf("Canvas/ShopScreen/PanelSold/Panel/text"), "You received: 40");
  EXPECT_NE(Data().find("inveres#0000c1e;rese%"), std::string::npos) << "the sold stack is left out: " << Data();
  // The emptied stack is still listed with count 0, which counts as nothing to sell.
  items->Sell(4);
  EXPECT_TRUE(Shown("Canvas/ShopScreen/PanelNothingToSell"));
  EXPECT_EQ(Coins(), 40);
  items->Sell(0);
  EXPECT_EQ(Coins(), 55);
}

TEST_F(MenuTest, SellPricesByMaterial) {
  const int coins[] = {15, 20, 30, 35, 40, 50, 60, 70, 75};
  Load();
  int total = 0;
  for (int id = 0; id < 9; ++id) {
    // The counts differ on purpose: nine pieces of material 8 still pay 75.
    GiveResource(id, 1 + id);
    items->Sell(id);
    total += coins[id];
    EXPECT_EQ(Coins(), total) << id;
  }
}

TEST_F(MenuTest, EntriesAndMaterialsOutsideTheTablesChangeNothing) {
  Load();
  // Materials 9 and 12 are in stock, so their refusal comes from the id and not from an empty
  // stack.
  GiveResource(9, 5);
  GiveResource(12, 5);
  Coins() = 100000;
  const std::string data = Data();
  for (const int entry : {-1, 10, 99}) items->Buy(entry);
  for (const int id : {-1, 9, 12, 13}) items->Sell(id);
  EXPECT_EQ(Coins(), 100000);
  EXPECT_EQ(Stacks(*items), (std::vector<std::pair<int, int>>{{9, 5}, {12, 5}}));
  EXPECT_TRUE(items->items.empty());
  EXPECT_EQ(Data(), data);
  for (const char* panel : {"PanelNotEnoughCoins", "PanelNothingToSell", "PanelBought", "PanelSold"}) {
    EXPECT_FALSE(Shown(std::string("Canvas/ShopScreen/") + panel)) << panel;
  }
}

}  // namespace
}  // namespace gelbound
