/*
 * Follows an equipment upgrade from choosing a piece, through the panel's offer, to the raised and
 * saved piece. A piece is chosen in the inventory or in a worn slot, DoItEq(1) opens the panel for
 * it, and Upgrade() charges the coins and raises the level and stats at once. The remaining gems
 * go to the UpdateResours key and reach the inventory in the next frame, so repeated upgrades need
 * a Step() between them.
 */
#include "progression/UpgradeEquipment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MenuTestScene.h"
#include "profile/NumberText.h"
#include "profile/StatsText.h"

namespace gelbound {
namespace {

using progression_test::MenuTest;

class UpgradeTest : public MenuTest {
 protected:
  // Ends in a slash so that an element's name can be appended directly.
  static constexpr const char* kPanel = "Canvas/InventoryScreen/PanelUpgrade/Window/";

  // Opens the upgrade panel for inventory piece `index`, as its cell and the upgrade button do.
  void OpenFor(int index) {
    // This has to come first: DoItEq acts on the piece chosen here.
    items->GetTextStats(index);
    items->DoItEq(1);
  }
  bool Offered() const { return Shown(std::string(kPanel) + "ButtonUpgradeEquipment"); }
  std::string PanelText(const std::string& name) const { return TextOf(std::string(kPanel) + name); }
};

TEST_F(UpgradeTest, ACommonPieceAtLevelFourRisesToItsMaximum) {
  Load();
  auto piece = Give("#0000c4est00:33w;");
  // Raising from level L takes 2L + 1 gems and 100L coins, so level 4 needs 9 and 400, exactly
  // what is given.
  auto gems = GiveResource(9, 9);
  Coins() = 400;
  Press("ButtonInventory");
  OpenFor(0);
  EXPECT_EQ(PanelText("upgradeNeed"), "9 / 9\n\ncoins\n400 / 400");
  EXPECT_EQ(PanelText("upgradeStats"), "Leather Cap (4)\n\nHP: 33 \n");
  EXPECT_EQ(Find(std::string(kPanel) + "upgradeGem")->GetComponent<Image>()->sprite, "resource/9");
  ASSERT_TRUE(Offered());
  Press("ButtonUpgradeEquipment");
  EXPECT_EQ(piece->count, 5);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Shown("Canvas/InventoryScreen/PanelUpgrade"));
  EXPECT_EQ(pref::UpdateResours.Get(prefs), "#0009c0e;");
  // Skips the five characters of "st00:" and reads up to the first w. The raise adds 10 to 14 to
  // the 33 HP.
  const int hp = *NumberText::ReadInt(piece->stats.substr(5, piece->stats.find('w') - 5));
  EXPECT_GE(hp, 43);
  EXPECT_LE(hp, 47);
  EXPECT_NE(Data().find("1deprc0cecr"), std::string::npos) << "the coins are saved";
  EXPECT_NE(Data().find("inv#0000c5e" + piece->stats), std::string::npos) << "the raised piece is saved";
  EXPECT_NE(Data().find("inveres#0009c9e;"), std::string::npos) << "the gems until the store is taken in";

  // The frame takes the stored gem count into the inventory and clears the cell of the emptied
  // stack.
  Step();
  EXPECT_EQ(gems->count, 0);
  EXPECT_FALSE(items->ResourceCells()[0]) << "the spent gems are gone from the open inventory at once";
  items->GetUiInventory();
  EXPECT_NE(Data().find("inveresrese%"), std::string::npos) << Data();

  // Gems and coins are plentiful now, so the level limit alone can cause the refusal.
  Coins() = 100000;
  gems->count = 100;
  OpenFor(0);
  EXPECT_EQ(PanelText("upgradeStats"), "Maximum equipment\nlevel reached");
  EXPECT_FALSE(Offered());
  upgrade->Upgrade();  // by name, past the button
  EXPECT_EQ(piece->count, 5);
  EXPECT_EQ(Coins(), 100000);
}

TEST_F(UpgradeTest, ALegendaryPieceReachesLevelTwentyAndNoFurther) {
  Load();
  auto piece = Give("#0015c1est05:60wst06:4wst07:5wst08:30w;");
  GiveResource(12, 1000);
  Coins() = 1'000'000;
  int gemsSpent = 0, coinsSpent = 0;
  // Nineteen raises lead from level 1 to 20. Their gems add up to 2 * 190 + 19 = 399 and their
  // coins to 100 * 190 = 19000.
  for (int level = 1; level < 20; ++level) {
    OpenFor(0);
    ASSERT_TRUE(Offered()) << level;
    upgrade->Upgrade();
    Step();  // the gems left are taken in
    gemsSpent += 2 * level + 1;
    coinsSpent += 100 * level;
  }
  EXPECT_EQ(piece->count, 20);
  EXPECT_EQ(gemsSpent, 399);
  EXPECT_EQ(items->resours[0]->count, 1000 - 399);
  EXPECT_EQ(Coins(), 1'000'000 - coinsSpent);
  EXPECT_EQ(coinsSpent, 19000);
  OpenFor(0);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(PanelText("upgradeStats"), "Maximum equipment\nlevel reached");
}

TEST_F(UpgradeTest, TheButtonWaitsForEnoughGemsAndCoins) {
  const struct {
    int gems, coins;
    // The need at level 4 is 9 gems and 400 coins; the first two rows miss one of them by a single
    // unit.
    bool offered;
  } cases[] = {{8, 100000, false}, {9, 399, false}, {9, 400, true}, {0, 400, false}};
  for (const auto& c : cases) {
    Load();
    Give("#0004c4est02:4w;");
    // In the last row there is no stack at all, which must count as 0 gems.
    if (c.gems > 0) GiveResource(9, c.gems);
    Coins() = c.coins;
    OpenFor(0);
    EXPECT_EQ(Offered(), c.offered) << c.gems << " gems, " << c.coins << " coins";
    // Called even when the button is hidden, so Upgrade() has to check the cost itself.
    upgrade->Upgrade();
    EXPECT_EQ(items->items[0]->count, c.offered ? 5 : 4) << c.gems << " gems, " << c.coins << " coins";
  }
}

TEST_F(UpgradeTest, EveryStatGrowsInItsOwnWay) {
  device.separator = ',';
  Load();
  // The shop's boots: a Defense written with a decimal comma.
  auto piece = Give("#0006c1est00:40wst02:3,5wst09:1w;");
  GiveResource(11, 3);
  Coins() = 100;
  OpenFor(0);
  upgrade->Upgrade();
  // Pairs of stat id and value in the order of the text, which the raise has to keep.
  std::vector<std::pair<int, double>> entries;
  StatsText::ForEachEntry(piece->stats, [&](const StatsText::Entry& e) {
    entries.emplace_back(*e.Id(), *NumberText::ReadFractional(e.value));
  });
  ASSERT_EQ(entries.size(), 3u) << piece->stats;
  EXPECT_EQ(entries[0].first, 0);
  EXPECT_EQ(entries[1].first, 2);
  EXPECT_EQ(entries[2].first, 9);
  // HP grows by a whole 10 to 14 from 40, and Defense by tenths from 2 to 4 from 3.5.
  EXPECT_EQ(entries[0].second, std::floor(entries[0].second));
  EXPECT_GE(entries[0].second, 50);
  EXPECT_LE(entries[0].second, 54);
  EXPECT_GE(entries[1].second, 5.5);
  EXPECT_LE(entries[1].second, 7.5);
  EXPECT_NEAR(entries[1].second * 10, std::round(entries[1].second * 10), 1e-9);
  EXPECT_EQ(piece->stats.back(), ';');
}

TEST_F(UpgradeTest, AnEntryThatIsNoNumberKeepsItsValue) {
  Load();
  // The first entry has an unreadable value and the last an unreadable id; the one between shows
  // that the rest still grow.
  auto piece = Give("#0001c1est00:lotswst02:2wstxx:7w;");
  GiveResource(10, 3);
  Coins() = 100;
  OpenFor(0);
  upgrade->Upgrade();
  EXPECT_EQ(piece->count, 2);
  EXPECT_EQ(piece->stats.substr(0, 10), "st00:lotsw");
  EXPECT_NE(piece->stats.find("wstxx:7w;"), std::string::npos) << piece->stats;
  EXPECT_EQ(piece->stats.find("st02:2w"), std::string::npos) << "the readable entry grew: " << piece->stats;
}

TEST_F(UpgradeTest, AWornPieceIsRaisedInItsSlot) {
  Load();
  GiveResource(9, 3);
  Coins() = 100;
  // Chooses from the worn slots instead of the inventory, so the raise must not add a piece there.
  items->GetTextStatsEq(3);  // the Mage's starting staff
  items->DoItEq(1);
  ASSERT_TRUE(Offered());
  upgrade->Upgrade();
  const auto& staff = items->equipments[0][3];
  EXPECT_EQ(staff->count, 2);
  // The other slots are empty, so the class's Damage bonus equals the staff's own value.
  EXPECT_EQ(ui->Damage, *NumberText::ReadInt(staff->stats.substr(5, staff->stats.find('w') - 5)))
      << "the class stats count the raised piece";
  EXPECT_NE(Data().find("steeq#w;#w;#w;#0020c2e" + staff->stats + "me"), std::string::npos) << Data();
  EXPECT_TRUE(items->items.empty());
}

}  // namespace
}  // namespace gelbound
