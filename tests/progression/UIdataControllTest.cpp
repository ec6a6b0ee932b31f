/*
 * Runs the class screen's controller on the menu scene, from the start-up to the start of a
 * dungeon. A test puts results into the preferences or sets fields before the first step, because
 * the start-up then folds in the rewards and tests for level-ups once. Later changes come from
 * UpgradeStat, which charges a price and saves, and SelectedClassSwap, while UpdateUiStats works
 * out the bonuses of the worn pieces and rewrites the screen. SaveEqAndClPar finally hands class
 * stats and equipment to the dungeon through preferences and calls the lobby by name.
 */
#include "progression/UIdataControll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "MenuTestScene.h"
#include "platform/sdk/gameservices/GameServices.h"
#include "profile/NumberText.h"
#include "progression/ClassStatUpgrades.h"
#include "support/MockGameServices.h"

namespace gelbound {
namespace {

using progression_test::FakeLobby;
using progression_test::MenuTest;
using testing::MockGameServices;

TEST_F(MenuTest, EachClassGainsAtMostOneLevelPerStartUp) {
  // The start-up must not have run yet, or the values set below would come too late for its level
  // test.
  LoadWithoutStart();
  // [class] = {level, class experience} before and after the start-up.
  const struct {
    int level, xp, levelAfter, xpAfter;
  } cases[kClassCount] = {
      {1, 1300, 2, 50},    // more than the 1250 a level needs
      {1, 1250, 1, 1250},  // exactly the need is not enough
      {1, 5000, 2, 3750},  // enough for three levels still gives one
  };
  for (int c = 0; c < kClassCount; ++c) {
    ui->ProgressClass[c][0] = cases[c].level;
    ui->ProgressClass[c][1] = cases[c].xp;
  }
  Step();
  for (int c = 0; c < kClassCount; ++c) {
    EXPECT_EQ(ui->ProgressClass[c][0], cases[c].levelAfter) << "class " << c;
    EXPECT_EQ(ui->ProgressClass[c][1], cases[c].xpAfter) << "class " << c;
  }
  // Class 2 has reached level 2 by now, yet the field still holds what level 1 needed.
  EXPECT_EQ(ui->NeedXpToLevelUp, 1250);  // the last class tested
  // Class 2 still has 3750 experience, so a level test repeated in later frames would show up
  // here.
  Step(3);
  EXPECT_EQ(ui->ProgressClass[2][0], 2) << "the level test runs once per start-up";
}

TEST_F(MenuTest, DungeonResultsFoldIntoTheSelectedClass) {
  MockGameServices services;
  engine.ProvideService<GameServices>(&services);
  // The expectation has to stand before Load, since the post happens in the first step. It also
  // demands exactly one report, with the level reached.
  EXPECT_CALL(services, ReportScore(7, "leaderboard_dungeon", ::testing::_));
  pref::SelectedClass.Set(prefs, 1);
  pref::newEXPC.Set(prefs, 100);
  pref::newEXPU.Set(prefs, 200);
  pref::newCOINS.Set(prefs, 300);
  pref::newDungeon.Set(prefs, 7);
  Load();
  EXPECT_EQ(ui->SelectedClass, 1);
  // The rewards go to the class chosen in the preferences, the Archer, and to no other. Coins and
  // the dungeon level belong to the whole profile.
  EXPECT_EQ(ui->ProgressClass[1][1], 100);
  EXPECT_EQ(ui->ProgressClass[1][2], 200);
  EXPECT_EQ(ui->ProgressClass[0][1], 0);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(ui->Dungeon, 7);
  // The keys go in the frame of the fold-in, so "DATA" must hold the rewards
  // by the end of it: a crash before the next save would lose them.
  EXPECT_NE(Data().find("deprc300cecr"), std::string::npos) << Data();
  for (const PrefKey<int>* key : {&pref::newEXPC, &pref::newEXPU, &pref::newCOINS, &pref::newDungeon}) {
    EXPECT_FALSE(key->Exists(prefs)) << key->name;
    // Each result also has a copy for the death panel. After a run without a death these copies
    // are removed as well.
    EXPECT_FALSE(pref::ForDie(*key).Exists(prefs)) << key->name;
  }
  EXPECT_FALSE(Shown("Canvas/PanelCompensation"));
  EXPECT_EQ(TextOf("Canvas/ClassScreen/className"), "Archer");
  EXPECT_TRUE(Shown("Canvas/ClassScreen/classPicture1"));
  EXPECT_FALSE(Shown("Canvas/ClassScreen/classPicture0"));
}

TEST_F(MenuTest, ADeathInTheDungeonShowsTheCompensation) {
  pref::newEXPC.Set(prefs, 40);
  pref::newCOINS.Set(prefs, 25);
  pref::newDungeon.Set(prefs, 3);
  // The key's presence marks the death; its value of 0 does not matter.
  pref::dieInDungeon.Set(prefs, 0);
  Load();  // no game services: the post is skipped
  EXPECT_TRUE(Shown("Canvas/PanelCompensation"));
  // The panel reads the copies. No upgrade experience was handed over, so that line shows 0.
  EXPECT_EQ(TextOf("Canvas/PanelCompensation/Panel/text"), "class xp: 40\nupgrade xp: 0\nCoins: 25");
  EXPECT_FALSE(pref::dieInDungeon.Exists(prefs));
  for (const PrefKey<int>* key : {&pref::newEXPC, &pref::newEXPU, &pref::newCOINS}) {
    EXPECT_FALSE(pref::ForDie(*key).Exists(prefs)) << key->name;
  }
  EXPECT_EQ(pref::ForDie(pref::newDungeon).Get(prefs), 3) << "the dungeon level's copy stays";
  EXPECT_EQ(ui->Dungeon, 3);
}

TEST_F(MenuTest, TheSelectedClassIsStoredEachStepAndAStoredOneOutOfRangeReadsAsTheMage) {
  pref::SelectedClass.Set(prefs, 5);
  Load();
  // The 5 is beyond the last class. Used as it is, it would index past the three classes' arrays.
  EXPECT_EQ(ui->SelectedClass, 0);
  ui->SelectedClassSwap(true);
  // The step writes the new choice, replacing the 5 in the store.
  Step();
  EXPECT_EQ(pref::SelectedClass.Get(prefs), 1);
}

TEST_F(MenuTest, ClassScreenShowsProgressStatsAndPrices) {
  Load();
  Coins() = 42;
  ui->ProgressClass[0] = {3, 700, 900};
  ui->ClassStateParam[0][2] = 3.5;
  // The fields were set directly, so nothing on the screen has changed until this call. The number
  // in brackets after a stat's name is its level, the one after its value the bonus of the worn
  // pieces.
  ui->UpdateUiStats();
  EXPECT_EQ(TextOf("Canvas/ClassScreen/nickname"), "Tester");
  EXPECT_EQ(TextOf("Canvas/ClassScreen/dungeon"), "Dungeon: 1");
  EXPECT_EQ(TextOf("Canvas/ClassScreen/progress"), "Level: 3\nLvl Xp: 700/3750\nUpgrade XP: 900\n\nCoins: 42");
  // The Mage's starting staff gives Damage +15.
  EXPECT_EQ(TextOf("Canvas/ClassScreen/stats"),
            "HP (1): \n  100 (+0)\n\nEnergy (1): \n  23 (+0)\n\nDefense (1): \n  3.5% (+0%)\n\n"
            "Regeneration (1): \n  10 (+0)\n\nEnergy Regen (1): \n  3 (+0)\n\nDamage (1): \n  20 (+15)\n\n"
            "Attack Speed (1): \n  3 (+0)\n\nCrit chance (1): \n  4% (+0%)\n\nCrit damage (1): \n  20% (+0%)\n\n"
            "Movement Speed (1): \n  4% (+0%)\n\nLuck (1): \n  0% (+0%)");
  EXPECT_EQ(TextOf("Canvas/ClassScreen/ButtonUpgradeStat0/price"), "coins: 50\nxp: 250");
  ui->ClassStateLvl[0][6] = 2;
  ui->UpdateUiStats();
  // Prices grow with the stat's level: attack speed costs 70 coins per level, thus 140 at level 2,
  // and shows 250 experience per level, thus 500.
  EXPECT_EQ(TextOf("Canvas/ClassScreen/ButtonUpgradeStat6/price"), "coins: 140\nxp: 500");
}

TEST_F(MenuTest, EquipmentBonusesSkipEntriesThatAreNoNumbersOfTheirKind) {
  device.separator = ',';
  Load();
  auto& worn = items->equipments[0];
  // HP takes 70 and Defense reads "3,5" as 3.5. Energy is a whole-number stat, so its "4.5" is
  // dropped, not rounded to 4.
  worn[0] = std::make_shared<Equipment>("#0002c1est00:70wst02:3,5wst01:4.5w;");  // a fraction for Energy
  // "x1" is no number, 99 is past the last stat and "ab" is no id, so three entries are dropped.
  // Luck's "1.5" counts even though the device uses a comma: both separators can be read.
  worn[1] = std::make_shared<Equipment>("#0005c1est02:x1wst10:1.5wst99:5wstab:4w;");
  worn[2] = std::make_shared<Equipment>("#0009c1eno entries;");
  worn[3] = std::make_shared<Equipment>(Equipment::Empty());
  ui->UpdateUiStats();
  EXPECT_EQ(ui->MaxHealth, 70);
  EXPECT_EQ(ui->MaxEnergy, 0);
  EXPECT_DOUBLE_EQ(ui->Defense, 3.5);
  EXPECT_DOUBLE_EQ(ui->Luck, 1.5);
  EXPECT_EQ(ui->Damage, 0);
  // The bonus text comes out in the device's number form.
  EXPECT_EQ(ui->isAddStatEq(2), "3,5");
  EXPECT_EQ(ui->isAddStatEq(0), "70");

  for (auto& slot : worn) slot = std::make_shared<Equipment>(Equipment::Empty());
  // The totals are worked out afresh at each update; adding to the old ones would leave 70 and 3,5
  // here.
  ui->UpdateUiStats();
  for (int stat = 0; stat < kStatCount; ++stat) EXPECT_EQ(ui->isAddStatEq(stat), "0") << stat;
}

TEST_F(MenuTest, StatLevelUpChargesItsPriceAndSaves) {
  Load();
  // Exactly the price of two levels: 50 and 250 for the first, 100 and 500 for the second.
  Coins() = 150;
  UpgradeXp() = 750;
  ui->UpgradeStat(0);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(UpgradeXp(), 500);
  EXPECT_EQ(ui->ClassStateLvl[0][0], 2);
  const double hp = ui->ClassStateParam[0][0];
  // The Mage starts with 100 HP and a level adds a random whole number from 35 to 49.
  EXPECT_GE(hp, 135);
  EXPECT_LE(hp, 149);
  // The stored profile has the raised level and the drawn value, so a reload cannot draw again.
  EXPECT_NE(Data().find("1lex0xexu500xuest:2_" + NumberText::WriteInt(static_cast<int>(hp)) + "?"), std::string::npos)
      << Data();
  // The second level costs twice as much: exactly what is left.
  ui->UpgradeStat(0);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(UpgradeXp(), 0);
  EXPECT_EQ(ui->ClassStateLvl[0][0], 3);
  EXPECT_EQ(TextOf("Canvas/ClassScreen/ButtonUpgradeStat0/price"), "coins: 150\nxp: 750");
}

TEST_F(MenuTest, RefusedLevelUpsChangeNothing) {
  const struct {
    const char* why;
    int classLevel, statLevel, xp, coins;
    bool refreshes;
    const char* message;
  } cases[] = {
      {"at the cap of a level-1 class", 1, 10, 1'000'000, 1'000'000, false,
       "This stat is at its highest for the class's level. Level the class up in the dungeon."},
      {"at the cap of a level-2 class", 2, 20, 1'000'000, 1'000'000, false,
       "This stat is at its highest for the class's level. Level the class up in the dungeon."},
      {"too few coins", 1, 1, 250, 49, true, "Not enough to raise it: it costs 50 coins and 250 upgrade experience."},
      {"too little upgrade experience", 1, 1, 249, 50, true,
       "Not enough to raise it: it costs 50 coins and 250 upgrade experience."},
  };
  for (const auto& c : cases) {
    Load();
    ui->ProgressClass[0][0] = c.classLevel;
    ui->ClassStateLvl[0][0] = c.statLevel;
    UpgradeXp() = c.xp;
    Coins() = c.coins;
    // Copies only the profile part of the controller, which can then be compared as a whole after
    // the refusal.
    const ProfileProgress before = *ui;
    const std::string data = Data();
    // A marker: if the call rewrites the screen, the word is gone. A refusal at the level cap
    // leaves it, one for lack of means replaces it.
    Find("Canvas/ClassScreen/progress")->GetComponent<Text>()->text = "stale";
    ui->UpgradeStat(0);
    EXPECT_EQ(static_cast<const ProfileProgress&>(*ui), before) << c.why;
    EXPECT_EQ(Data(), data) << c.why;
    EXPECT_EQ(TextOf("Canvas/ClassScreen/progress") != "stale", c.refreshes) << c.why;
    EXPECT_EQ(Message(), c.message) << c.why;
    // The button's look and its refusal text are brought up to date by the step, not by the
    // refused call.
    Step();
    const Button& raise = *Find("Canvas/ClassScreen/ButtonUpgradeStat0")->GetComponent<Button>();
    EXPECT_FALSE(raise.interactable) << c.why << ": it looks unavailable";
    EXPECT_EQ(raise.refusal, c.message) << c.why << ": and a tap says why";
  }
  Load();
  const ProfileProgress before = *ui;
  // One below the first stat and one past the last; both are ignored before they can index an
  // array.
  for (const int outside : {-1, 11}) ui->UpgradeStat(outside);
  EXPECT_EQ(static_cast<const ProfileProgress&>(*ui), before);
  UpgradeXp() = 250;
  Coins() = 50;
  Step();
  EXPECT_TRUE(Find("Canvas/ClassScreen/ButtonUpgradeStat0")->GetComponent<Button>()->interactable)
      << "a stat the player can afford is open";
}

TEST_F(MenuTest, AStatOfALevelTwoClassRisesToLevelTwenty) {
  Load();
  ui->ProgressClass[0][0] = 2;
  ui->ClassStateLvl[0][1] = 19;
  UpgradeXp() = 1'000'000;
  Coins() = 1'000'000;
  ui->UpgradeStat(1);
  // The first call reaches 20, ten per class level, and this one is refused despite ample means.
  ui->UpgradeStat(1);
  EXPECT_EQ(ui->ClassStateLvl[0][1], 20);
}

TEST_F(MenuTest, AttackSpeedShowsLessExperienceThanItTakes) {
  Load();
  ui->ClassStateLvl[0][6] = 2;
  Coins() = 140;
  // The real price is 350 experience per level, so level 2 takes 700. With the coins exact, 699
  // fails by this one point alone.
  UpgradeXp() = 699;
  ui->UpgradeStat(6);
  EXPECT_EQ(ui->ClassStateLvl[0][6], 2) << "the shown 500 is not enough";
  UpgradeXp() = 700;
  ui->UpgradeStat(6);
  EXPECT_EQ(ui->ClassStateLvl[0][6], 3);
  EXPECT_EQ(UpgradeXp(), 0);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(MenuTest, LevelUpIncrementsStayInTheirRanges) {
  // Whole: I[low, high); tenth: R[low, high] to one decimal; exact: low.
  enum Kind { Whole, Tenth, Exact };
  const struct {
    Kind kind;
    double low, high;
  } increments[kStatCount] = {{Whole, 35, 50}, {Whole, 2, 4},     {Tenth, 1, 3},     {Whole, 20, 30},
                              {Whole, 1, 3},   {Whole, 5, 10},    {Tenth, 0.5, 1.5}, {Exact, 0.3, 0.3},
                              {Tenth, 2.5, 5}, {Exact, 0.1, 0.1}, {Tenth, 3.5, 4}};
  Load();
  for (int stat = 0; stat < kStatCount; ++stat) {
    double lowest = 1e9, highest = -1e9;
    for (int draw = 0; draw < 300; ++draw) {
      // Back to level 1 for each draw, which keeps the price low and the level cap out of reach.
      // With the value at 0, what is read afterwards is the increment itself.
      ui->ClassStateLvl[0][stat] = 1;
      ui->ClassStateParam[0][stat] = 0;
      UpgradeXp() = 500;
      Coins() = 500;
      ui->UpgradeStat(stat);
      const double v = ui->ClassStateParam[0][stat];
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
      const auto& inc = increments[stat];
      if (inc.kind == Whole) {
        ASSERT_EQ(v, std::floor(v)) << stat;
        ASSERT_GE(v, inc.low) << stat;
        ASSERT_LT(v, inc.high) << stat;
      } else {
        // Tenths have no exact binary form, so the test for one decimal allows a tiny error.
        ASSERT_NEAR(v * 10, std::round(v * 10), 1e-9) << stat;
        ASSERT_GE(v, inc.low) << stat;
        ASSERT_LE(v, inc.high) << stat;
      }
    }
    const auto& inc = increments[stat];
    if (inc.kind == Whole) {
      // Three hundred draws are enough to meet both ends of the widest whole range, 15 values. The
      // fixture seeds the random numbers, so the outcome does not vary between runs. The upper
      // bound is exclusive, hence high - 1.
      EXPECT_EQ(lowest, inc.low) << stat;
      EXPECT_EQ(highest, inc.high - 1) << stat;
    } else if (inc.kind == Exact) {
      EXPECT_EQ(lowest, inc.low) << stat;
      EXPECT_EQ(highest, inc.low) << stat;
    }
  }
}

TEST_F(MenuTest, ClassArrowsStopAtTheEnds) {
  Load();
  ui->SelectedClassSwap(false);
  EXPECT_EQ(ui->SelectedClass, 0);
  EXPECT_EQ(TextOf("Canvas/ClassScreen/progress"), "Level: 1\nLvl Xp: 0/1250\nUpgrade XP: 0\n\nCoins: 0")
      << "refreshed all the same";
  ui->SelectedClassSwap(true);
  ui->SelectedClassSwap(true);
  // One press more than there are classes to the right; it must not wrap round to the Mage.
  ui->SelectedClassSwap(true);
  EXPECT_EQ(ui->SelectedClass, 2);
  EXPECT_EQ(TextOf("Canvas/ClassScreen/className"), "Swordsman");
  for (int c = 0; c < kClassCount; ++c) {
    EXPECT_EQ(Shown("Canvas/ClassScreen/classPicture" + std::to_string(c)), c == 2) << c;
  }
  EXPECT_EQ(items->selectedInvEq, -1);
}

class DungeonStartTest : public MenuTest {
 protected:
  void SetUp() override {
    // The controller finds the lobby by the name "LobbyManager", so the fake class is registered
    // under it.
    engine.Operations()
        .Class<FakeLobby>("LobbyManager")
        .Op("PlayDungeon", &FakeLobby::PlayDungeon)
        .Op("Admin", &FakeLobby::Admin);
  }
  // Call this after Load, which builds a new scene; an object added earlier would be in the old
  // one.
  FakeLobby* AddLobby() { return engine.ActiveScene()->CreateObject("Lobby")->AddComponent<FakeLobby>(); }
};

TEST_F(DungeonStartTest, HandsTheClassOverAndAsksTheLobbyToStart) {
  device.separator = ',';
  Load();
  FakeLobby* lobby = AddLobby();
  ui->SelectedClassSwap(true);
  ui->ClassStateParam[1][2] = 5.5;
  ui->Dungeon = 4;
  // The argument chooses the lobby's method: 0 calls PlayDungeon and 1 calls Admin.
  ui->SaveEqAndClPar(0);
  EXPECT_EQ(pref::DungeonLevel.Get(prefs), 4);
  EXPECT_EQ(pref::st(0).Get(prefs), "120");
  // Stats are handed over as text in the device's number form, while the level above is a plain
  // number.
  EXPECT_EQ(pref::st(2).Get(prefs), "5,5");
  EXPECT_EQ(pref::st(10).Get(prefs), "0");
  // The selected class's four slots are handed over, empty ones as "#w;" and the Archer's starting
  // weapon in full.
  EXPECT_EQ(pref::eq(0).Get(prefs), "#w;");
  EXPECT_EQ(pref::eq(3).Get(prefs), "#0016c1est05:15w;");
  ui->SaveEqAndClPar(1);
  EXPECT_EQ(lobby->calls, (std::vector<std::string>{"PlayDungeon", "Admin"}));
}

TEST_F(DungeonStartTest, WithoutAWeaponNothingIsHandedOver) {
  Load();
  FakeLobby* lobby = AddLobby();
  // An id of -1 makes the slot empty.
  items->equipments[0][kWeaponSlot]->id = -1;
  ui->SaveEqAndClPar(0);
  EXPECT_TRUE(Shown("Canvas/ClassScreen/PanelNoWeapon"));
  // The weapon is tested before anything is written, so a refused start leaves no half-filled
  // handover.
  EXPECT_FALSE(pref::DungeonLevel.Exists(prefs));
  EXPECT_FALSE(pref::st(0).Exists(prefs));
  EXPECT_FALSE(pref::eq(3).Exists(prefs));
  EXPECT_TRUE(lobby->calls.empty());
}

TEST_F(MenuTest, ADungeonStartWithoutALobbyOnlyHandsOver) {
  Load();
  ui->SaveEqAndClPar(0);  // logs that no LobbyManager could start the run
  // The handover is written before the lobby is called, so it is complete although no lobby
  // answers.
  EXPECT_EQ(pref::eq(3).Get(prefs), "#0020c1est05:15w;");
}

}  // namespace
}  // namespace gelbound
