/*
 * Checks what a dungeon run pays at the exit and on death: coins, experience, resources, equipment
 * and the values handed over through prefs. Start builds an arena with an exit, a reward panel and
 * cell templates, then runs the frame that starts it; tests of the whole payout trigger the exit
 * or a death and read the prefs back. Random drops are drawn on new exits from Fresh, many times
 * over, and the set of results is compared. Since an exit pauses the game through the global
 * Time::timeScale, resuming is checked as well.
 */
#include "dungeon/EndDungeonControll.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "../arena/ArenaFixture.h"
#include "platform/ui/Image.h"
#include "profile/Equipment.h"
#include "profile/Item.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

// Names a picture after its list index, so the sprite read from a cell tells which id it shows:
// "item/5" belongs to id 5.
std::vector<std::string> Pictures(const std::string& kind, int count) {
  std::vector<std::string> pictures;
  for (int id = 0; id < count; ++id) pictures.push_back(kind + "/" + std::to_string(id));
  return pictures;
}

class EndDungeonControllTest : public testing::ArenaFixture {
 protected:
  EndDungeonControllTest() {
    dungeon = true;
    withDirector = false;
  }

  // The level is written before the arena loads, so the exit finds it when the scene starts.
  void Start(int dungeonLevel = 1) {
    pref::DungeonLevel.Set(prefs, dungeonLevel);
    LoadArena([this](Scene& scene) {
      GameObject* object = scene.CreateObject("Exit");
      object->tag = "end";
      exit = object->AddComponent<EndDungeonControll>();
      exit->UIitems = Pictures("item", 24);
      exit->UIresours = Pictures("res", 13);
      GameObject* panel = scene.CreateObject("EndPanelRewards");
      panel->SetActive(false);
      exit->EndPanelRewards = panel;
      exit->rewText = scene.CreateObject("rewText", panel)->AddComponent<Text>();
      exit->Content = scene.CreateObject("Content", panel);
      exit->startTextDungeon = scene.CreateObject("DungeonText")->AddComponent<Text>();
      exit->Inv_Eq = scene.CreateTemplate("Inv_Eq");
      // The child names matter: the pictures and amounts in the reward cells are found by "Image"
      // and "count".
      scene.CreateObject("Image", exit->Inv_Eq)->AddComponent<Image>();
      exit->Inv_Res = scene.CreateTemplate("Inv_Res");
      scene.CreateObject("Image", exit->Inv_Res)->AddComponent<Image>();
      scene.CreateObject("count", exit->Inv_Res)->AddComponent<Text>();
    });
    Frames(1);
  }

  // A fresh exit of the same set-up, for repeated draws.
  EndDungeonControll& Fresh(int dungeonLevel, double luck, std::size_t items = 24, std::size_t resources = 13) {
    GameObject* object = engine.ActiveScene()->CreateObject("Draws");
    auto* draws = object->AddComponent<EndDungeonControll>();
    draws->UIitems = Pictures("item", static_cast<int>(items));
    draws->UIresours = Pictures("res", static_cast<int>(resources));
    // Hands level and luck over directly, so the draws depend neither on prefs nor on a start
    // frame. The object goes into the active scene, so Start must have run before.
    draws->SetRun(dungeonLevel, luck);
    return *draws;
  }

  // Hides the exit pointer that ArenaFixture provides, so the tests here work on the exit built in
  // Start.
  EndDungeonControll* exit = nullptr;
};

// The functions are static, so no scene is loaded. Experience fits whole divisions by 13 and 8:
// 259 gives 19 and 32. At 520 experience the coins are 100 plus 100 per whole point of (luck + 50)
// / 2, so 25 points give 2600 and 38 give 3900. Longer runs divide the points: at 5200, 25 / 10 is
// cut to 2, which gives 300.
TEST_F(EndDungeonControllTest, CoinsAndExperienceOfTheRun) {
  struct Case {
    int exp;
    double luck;
    int xpc;
    int xpu;
    int coins;
  } cases[] = {
      {100, 0, 7, 12, 100},
      {259, 1000, 19, 32, 100},  // below 260 always 100
      {2600, 0, 200, 325, 600},
      {520, 0, 40, 65, 2600},  // more experience, fewer coins
      {5200, 0, 400, 650, 300},
      {520, 27.5, 40, 65, 3900},  // (27.5 + 50) / 2 = 38.75 → 38
      {0, 0, 0, 0, 100},
      // Past what the profile holds the coins stop at its end, and a luck
      // that would take coins away pays none.
      {260, 3e7, 20, 32, std::numeric_limits<int>::max()},
      {520, 1e308, 40, 65, std::numeric_limits<int>::max()},
      {260, -3e7, 20, 32, 0},
      {520, -1e308, 40, 65, 0},
      {520, -60, 40, 65, 0},  // (-60 + 50) / 2 = -5: -400 coins
      {std::numeric_limits<int>::max(), 0, 165191049, 268435455, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndDungeonControll::ClassExperience(c.exp), c.xpc) << c.exp;
    EXPECT_EQ(EndDungeonControll::UpgradeExperience(c.exp), c.xpu) << c.exp;
    EXPECT_EQ(EndDungeonControll::Coins(c.exp, c.luck), c.coins) << c.exp << " " << c.luck;
  }
}

TEST_F(EndDungeonControllTest, ResourceAmountsGrowWithLuck) {
  Start();
  struct Case {
    double luck;
    int most;
  } cases[] = {{0, 4}, {27, 9}, {2.5, 4}, {-40, 4}, {52.5, 14}};  // 52.5 rounds to 52 (halves to even)
  // The maxima fit 4 plus one for each full 5 points of luck: 27 gives 4 + 5 = 9 and 52 gives 4 +
  // 10 = 14. Luck below zero takes nothing away.
  for (const Case& c : cases) {
    std::set<int> amounts;
    for (int run = 0; run < 150; ++run) {
      EndDungeonControll& draws = Fresh(1, c.luck, 24, 8);
      // As many raised flags as pictures: each of the eight kinds drops once and no index is left
      // for gems, hence exactly eight entries.
      draws.Drop.assign(8, true);
      draws.GenerateResours();
      ASSERT_EQ(draws.NewResourses().size(), 8u);
      for (const std::string& entry : draws.NewResourses()) amounts.insert(Item(entry).count);
    }
    // 150 runs of eight stacks are 1200 draws, enough for both ends of the range to appear. A
    // wrong bound on either side fails the test.
    EXPECT_EQ(*amounts.begin(), 1) << c.luck;
    EXPECT_EQ(*amounts.rbegin(), c.most) << c.luck;
  }
}

TEST_F(EndDungeonControllTest, KilledKindsDropTheirResourceAndTheIndexesPastTheFlagsGems) {
  Start();
  struct Case {
    int dungeon;
    std::set<int> gems;
  } cases[] = {{1, {9}}, {3, {9, 10}}, {9, {9, 10, 11, 12}}, {30, {9, 10, 11, 12}}};
  // The highest gem fits 9 + level / 3 in whole numbers: level 1 gives 9, level 3 gives 10 and
  // level 9 gives 12. Level 30 stops at 12, the last of the 13 pictures.
  for (const Case& c : cases) {
    std::set<int> ids;
    for (int run = 0; run < 100; ++run) {
      EndDungeonControll& draws = Fresh(c.dungeon, 0);
      draws.MarkDrop(2);
      draws.MarkDrop(5);
      draws.MarkDrop(99);  // past the list: nothing
      draws.GenerateResours();
      std::set<int> once;
      for (const std::string& entry : draws.NewResourses()) {
        const Item item(entry);
        EXPECT_TRUE(once.insert(item.id).second) << "equal ids merge: " << entry;
        ids.insert(item.id);
      }
    }
    // The ids of 100 runs are collected and compared as a whole, so a gem that never comes fails
    // just like one that should not.
    std::set<int> expected = c.gems;
    expected.insert({2, 5});
    EXPECT_EQ(ids, expected) << c.dungeon;  // index 8 never drops
  }
}

// Adding an id that is already there raises its amount in place: 3 + 9 = 12, then 12 + 4 = 16. The
// stack keeps its position, so the order is that of first arrival.
TEST_F(EndDungeonControllTest, EqualResourcesMergeIntoOneStack) {
  Start();
  EndDungeonControll& draws = Fresh(1, 0);
  draws.AddResoursToInv("#0010c3e;");
  draws.AddResoursToInv("#0002c1e;");
  draws.AddResoursToInv("#0010c9e;");
  EXPECT_EQ(draws.NewResourses(), (std::vector<std::string>{"#0010c12e;", "#0002c1e;"}));
  draws.AddResoursToInv("#0010c4e;");
  EXPECT_EQ(draws.NewResourses(), (std::vector<std::string>{"#0010c16e;", "#0002c1e;"}));
}

// The remainder of an id divided by 4 is its rarity, so the multiples of 4 in the first rows are
// the lowest one. With six pictures the highest rarity is id 3 in the first group; the second
// group's would be 7, past the list, and ends at 5.
TEST_F(EndDungeonControllTest, EquipmentRewardsByLuckAndLevel) {
  Start();
  struct Case {
    int dungeon;
    double luck;
    std::size_t items;
    std::set<std::size_t> counts;
    std::set<int> allowed;  // empty: any id of no rarity 3
  } cases[] = {
      {1, 0, 24, {4, 5}, {0, 4, 8, 12, 16, 20}},
      {4, 99, 24, {4, 5}, {0, 4, 8, 12, 16, 20}},
      {2, 150, 24, {4, 5, 6}, {0, 4, 8, 12, 16, 20}},
      {5, 0, 24, {4, 5}, {}},
      // Luck 900 over six pictures: the luck digit passes the list, every piece is of the highest rarity, within it.
      {1, 900, 6, {}, {3, 5}},
  };
  for (const Case& c : cases) {
    std::set<std::size_t> counts;
    std::set<int> ids;
    for (int run = 0; run < 200; ++run) {
      EndDungeonControll& draws = Fresh(c.dungeon, c.luck, c.items);
      draws.GenerateEquipments();
      counts.insert(draws.NewEquipments().size());
      for (const std::string& entry : draws.NewEquipments()) {
        const Equipment piece(entry);
        EXPECT_EQ(piece.count, 1);
        // The entries are later joined into one pref string, where this closing mark is what
        // separates them.
        EXPECT_EQ(entry.back(), ';');
        EXPECT_FALSE(piece.stats.empty());
        ids.insert(piece.id);
      }
    }
    // An empty set means that the number of pieces is left unchecked for that row.
    if (!c.counts.empty()) {
      EXPECT_EQ(counts, c.counts) << c.luck;
    }
    if (!c.allowed.empty()) {
      // Equality asks for both directions: nothing outside the allowed ids, and each of them seen
      // at least once in the 200 runs.
      EXPECT_EQ(ids, c.allowed) << c.dungeon << " " << c.luck;
    } else {
      for (int id : ids) EXPECT_NE(id % 4, 3) << id;
      // A piece of rarity 3 is replaced within its group of four: 5 mod 3 = 2, so 7 turns into 4 +
      // 2 = 6.
      EXPECT_TRUE(ids.contains(6)) << "id 7 becomes 4 + 5 mod 3";
      EXPECT_FALSE(ids.contains(7));
    }
  }
}

TEST_F(EndDungeonControllTest, TheExitPaysHandsOverAndPauses) {
  Start(3);
  EXPECT_EQ(exit->startTextDungeon->text, "Dungeon: 3");
  // Written after the start frame and still used, since the exit reads the luck when it pays. With
  // luck 0 and 2600 experience the coins are 600, as in the table above.
  pref::Luck.Set(prefs, "0");
  player->Exp = 2600;
  exit->MarkDrop(1);
  exit->OnTriggerEnter2D(*playerObject->GetComponent<CircleCollider2D>());
  EXPECT_EQ(pref::newEXPC.Get(prefs), 200);
  EXPECT_EQ(pref::newEXPU.Get(prefs), 325);
  EXPECT_EQ(pref::newCOINS.Get(prefs), 600);
  EXPECT_EQ(pref::newDungeon.Get(prefs), 4);
  std::string resources;
  for (const std::string& entry : exit->NewResourses()) resources += entry;
  std::string equipment;
  for (const std::string& entry : exit->NewEquipments()) equipment += entry;
  EXPECT_EQ(pref::AddNewResourses.Get(prefs), resources);
  EXPECT_EQ(pref::AddNewEquipments.Get(prefs), equipment);
  // Kind 1 was marked as killed, and killed kinds are listed before the gems, so its stack opens
  // the string.
  EXPECT_TRUE(resources.starts_with("#0001c")) << resources;
  EXPECT_EQ(exit->rewText->text, "Dungeon level up!\n\nCOINS: 600\nxp CLASS: 200\nxp upgrade: 325");
  EXPECT_TRUE(exit->EndPanelRewards->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.0f);

  // One cell per reward, equipment first, each with its picture; resources with their amount.
  const auto cells = exit->Content->transform.children();
  // The panel was empty before the exit, so the children of Content are exactly the reward cells.
  // Their order, equipment and then resources, is what makes front() and back() below the right
  // ones to check.
  ASSERT_EQ(cells.size(), exit->NewEquipments().size() + exit->NewResourses().size());
  const Equipment first(exit->NewEquipments().front());
  EXPECT_EQ(cells.front()->Find("Image")->gameObject()->GetComponent<Image>()->sprite,
            "item/" + std::to_string(first.id));
  const Transform* lastCell = cells.back();
  const Item lastResource(exit->NewResourses().back());
  EXPECT_EQ(lastCell->Find("Image")->gameObject()->GetComponent<Image>()->sprite,
            "res/" + std::to_string(lastResource.id));
  EXPECT_EQ(lastCell->Find("count")->gameObject()->GetComponent<Text>()->text,
            "x" + std::to_string(lastResource.count));

  const auto exits = Events("dungeonExit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]["coins"], 600);
  EXPECT_EQ(exits[0]["resources"], resources);

  // Walking in again pays nothing more.
  exit->OnTriggerEnter2D(*playerObject->GetComponent<CircleCollider2D>());
  // The handler runs again in full here, so a single event shows that the exit remembers having
  // paid.
  EXPECT_EQ(Events("dungeonExit").size(), 1u);

  // Restores the time scale at once, but the scene changes in the next frame, which is why one is
  // run before the name is checked.
  exit->GoToMenu();
  EXPECT_EQ(Time::timeScale, 1.0f);
  Frames(1);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
}

TEST_F(EndDungeonControllTest, AMissingLuckCountsAsNothing) {
  Start();
  pref::Luck.Delete(prefs);
  player->Exp = 520;
  // Pays without the trigger. The expected 2600 coins are the table's value for 520 experience and
  // luck 0, so a missing pref acts like a zero.
  exit->ExitReward();
  EXPECT_EQ(pref::newCOINS.Get(prefs), 2600);
  EXPECT_DOUBLE_EQ(exit->RunLuck(), 0.0);
}

// A dungeon level handed over at the end of the int range pays what the
// profile can hold, and the next level stays there.
TEST_F(EndDungeonControllTest, TheRewardsOfTheHighestLevelStayInRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Start(kMost);
  // The consolation multiplies the level by 50, 75 and 25. Each product would overflow an int
  // here, so the limit has to be applied before the result is stored.
  exit->DieInDungeon();
  EXPECT_EQ(pref::newEXPC.Get(prefs), kMost);
  EXPECT_EQ(pref::newEXPU.Get(prefs), kMost);
  EXPECT_EQ(pref::newCOINS.Get(prefs), kMost);
  Frames(1);  // to the menu

  Start(kMost);
  pref::Luck.Set(prefs, "1e300");
  player->Exp = 0;
  exit->ExitReward();
  // The next level is normally one higher; here that would pass the end of the range and wrap to a
  // negative number.
  EXPECT_EQ(pref::newDungeon.Get(prefs), kMost);
  // A luck this large would push the upper bound of the amounts out of range, and a wrapped bound
  // would show as a zero or negative stack.
  for (const std::string& entry : exit->NewResourses()) EXPECT_GT(Item(entry).count, 0) << entry;
}

// The counter cd runs 0, 1, 2: a death at 2 or above is the third, sets it back to 0 and lowers
// the level by one, so {3, 2} leads to level 2. Level 1 cannot go lower; the counter still resets
// but no new level is written. A stored 7 is treated like a 2.
TEST_F(EndDungeonControllTest, DeathPaysTheConsolationAndEveryThirdLowersTheLevel) {
  struct Case {
    int dungeon;
    int cd;
    int cdAfter;
    int newDungeon;  // 0: not written
  } cases[] = {{3, 2, 0, 2}, {1, 2, 0, 0}, {3, 0, 1, 0}, {5, 1, 2, 0}, {2, 7, 0, 1}};
  for (const Case& c : cases) {
    // Prefs outlive the scene, so a level written by the previous case would otherwise look like a
    // result of this one.
    pref::newDungeon.Delete(prefs);
    pref::dieInDungeon.Delete(prefs);
    pref::cd.Set(prefs, c.cd);
    Start(c.dungeon);
    // Starts from a paused game, so the 1 expected below must have been set by DieInDungeon.
    Time::timeScale = 0.0f;
    exit->DieInDungeon();
    EXPECT_TRUE(pref::dieInDungeon.Exists(prefs));
    // The stored value is 0, so the default of 9 tells a written zero from a key that is missing.
    EXPECT_EQ(pref::dieInDungeon.Get(prefs, 9), 0);
    EXPECT_EQ(pref::newEXPC.Get(prefs), c.dungeon * 50);
    EXPECT_EQ(pref::newEXPU.Get(prefs), c.dungeon * 75);
    EXPECT_EQ(pref::newCOINS.Get(prefs), c.dungeon * 25);
    EXPECT_EQ(pref::cd.Get(prefs), c.cdAfter) << c.dungeon << " " << c.cd;
    EXPECT_EQ(pref::newDungeon.Exists(prefs), c.newDungeon != 0) << c.dungeon << " " << c.cd;
    if (c.newDungeon != 0) {
      EXPECT_EQ(pref::newDungeon.Get(prefs), c.newDungeon);
    }
    EXPECT_TRUE(pref::AddNewResourses.Get(prefs).empty());
    EXPECT_EQ(Time::timeScale, 1.0f);
    const nlohmann::json event = Events("dieInDungeon").back();
    EXPECT_EQ(event["cd"], c.cdAfter);
    // The event always carries the key and uses null for a level that stays, matching the pref
    // that is not written.
    EXPECT_EQ(event["newDungeon"].is_null(), c.newDungeon == 0);
    Frames(1);
    EXPECT_EQ(engine.ActiveScene()->name(), "menu");
  }
}

}  // namespace
}  // namespace gelbound
