/*
 * Plays the dungeon and the test room from the menu's class screen, with taps, simulated frames
 * and values set straight on game objects, then checks what the run hands back. Enter takes a test
 * into the scene and leaves the player and the exit in the fixture's pointers. A run ends at the
 * exit or by a death, and its pay travels in preference keys that the menu takes over soon after
 * it opens. So a test reads either those keys right after the scene change, or the menu's
 * controllers a little later.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dungeon/Altar.h"
#include "dungeon/DebugSpawner.h"
#include "dungeon/DungeonPlayerStats.h"
#include "dungeon/EndDungeonControll.h"
#include "lobby/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "profile/StatTable.h"
#include "progression/ItemsControll.h"
#include "progression/UIdataControll.h"
#include "render/UiInput.h"
#include "run/BulletScript.h"
#include "run/MoveMob.h"
#include "run/MovePlayer.h"
#include "scenes/dungeon/DungeonScene.h"
#include "scenes/run/ControlsHint.h"

namespace gelbound {
namespace {

// The dungeon and the test room as the game builds them, reached from the
// class screen of a new profile (a mage with a staff worn).
class DungeonSceneTest : public testing::MenuFixture {
 protected:
  // Input and time are shared by the whole process, so leftovers would reach the next test: the
  // swordsman's test ends with Fire1 held, and the reward panel stops time at scale 0.
  ~DungeonSceneTest() override {
    Input::Reset();
    Time::timeScale = 1.0f;
  }

  // The class screen's button, then the frames until the run's stats arrive.
  Scene& Enter(const std::string& button, const std::string& scene) {
    OpenMenu();
    Step();
    // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value; a missed tap is reported and the body goes on.
    EXPECT_TRUE(Tap("ButtonClassScreen"));
    EXPECT_TRUE(Tap(button));
    Frames(2);
    EXPECT_EQ(engine.ActiveScene()->name(), scene);
    // Looked up after the two frames that carry out the scene change. The pointers belong to this
    // scene and are dead once the run leaves it.
    player = engine.ActiveScene()->FindObjectOfType<MovePlayer>();
    exit = engine.ActiveScene()->FindObjectOfType<EndDungeonControll>();
    // A little over a second at 60 frames a second, enough for DungeonPlayerStats to report
    // Applied, which a later test asserts.
    Frames(70);
    return *engine.ActiveScene();
  }
  void Teleport(Vector2 to) { player->transform().SetPosition({to.x, to.y, 0}); }
  UIdataControll& Classes() { return *engine.ActiveScene()->FindObjectOfType<UIdataControll>(true); }
  ItemsControll& Inventory() { return *engine.ActiveScene()->FindObjectOfType<ItemsControll>(true); }
  // An empty reference counts as open, and so does a door under an inactive parent, since the
  // whole chain must be active.
  bool DoorShut(const ObjectRef& door) { return door && door->activeInHierarchy(); }

  MovePlayer* player = nullptr;
  EndDungeonControll* exit = nullptr;
};

TEST_F(DungeonSceneTest, RoomsAltarsDoorsAndTheExitAreWhatTheRunNeeds) {
  Scene& scene = Enter("ButtonDungeon", "Dungeon");
  std::vector<Altar*> altars = scene.FindObjectsOfType<Altar>();
  ASSERT_GE(altars.size(), 4u);
  // Pairs of Dif and MaxCountSpawn: two altars may share one value but not both, so {1, 6} beside
  // {1, 8} passes, while a second {1, 6} leaves the set smaller than the list.
  std::set<std::pair<int, int>> kinds;
  bool boss = false;
  for (Altar* altar : altars) {
    SCOPED_TRACE(altar->gameObject()->name);
    kinds.insert({altar->Dif, altar->MaxCountSpawn});
    boss |= altar->isHasBoss && altar->MaxCountSpawn >= 20 && !altar->Bosses.empty();
    EXPECT_GE(altar->Mobs.size(), 8u);
    EXPECT_GE(altar->SpawnPointsMobs.size(), 2u);
    EXPECT_EQ(altar->bottls.size(), 3u);
    // Fatal, because both entries are indexed below. Door 0 is the way in and starts open, door 1
    // the way on and starts shut; a started altar shuts 0, and a finished one opens 1.
    ASSERT_EQ(altar->doors.size(), 2u);
    EXPECT_EQ(altar->doors[0]->tag, "Ground");
    EXPECT_EQ(altar->doors[1]->tag, "Ground");
    EXPECT_FALSE(DoorShut(altar->doors[0]));
    EXPECT_TRUE(DoorShut(altar->doors[1]));
    EXPECT_FALSE(altar->effect->activeSelf());
    EXPECT_EQ(altar->Dungeon, 1);
  }
  EXPECT_EQ(kinds.size(), altars.size()) << "the altars differ";
  EXPECT_TRUE(boss);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->gameObject()->tag, "end");
  EXPECT_EQ(exit->Drop.size(), 8u);
  EXPECT_EQ(exit->UIitems.size(), 24u);
  EXPECT_EQ(exit->UIresours.size(), 13u);
  EXPECT_EQ(exit->startTextDungeon->text, "Dungeon: 1");
  // The comparison below is exact: each number from 0 to 7 must occur, a repeat does no harm, and
  // an 8 would fail.
  std::set<int> dropped;
  for (GameObject* mob : altars.front()->Mobs) {
    EXPECT_TRUE(mob->GetComponent<MoveMob>()->isDungeon);
    dropped.insert(mob->GetComponent<MoveMob>()->NumberMob);
  }
  EXPECT_EQ(dropped, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  // Every button is bound to an operation that exists; the death panel's two
  // ways off (its leave and its replay) and the pause's leave end the run as a death.
  int deaths = 0;
  for (const BoundCall& bound : BoundOperations(scene)) {
    deaths += bound.label == "EndDungeonControll.DieInDungeon()";
    EXPECT_NE(bound.call.className, "UpgradeControll");
    EXPECT_NE(bound.label, "MovePlayer.Respawn()");
  }
  EXPECT_EQ(deaths, 3);
  EXPECT_NE(ButtonNamed("GoToMenu"), nullptr);
}

// Follows the handover from the class screen: the st and eq keys must be gone when Enter returns,
// with the class's values showing on the player.
TEST_F(DungeonSceneTest, TheClassArrivesWithItsStatsShotsAndWeapon) {
  Scene& scene = Enter("ButtonDungeon", "Dungeon");
  for (int i = 0; i < kStatCount; ++i) EXPECT_FALSE(pref::st(i).Exists(prefs)) << "st(" << i << ")";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(pref::eq(i).Exists(prefs)) << "eq(" << i << ")";
  const auto* stats = scene.FindObjectOfType<DungeonPlayerStats>();
  ASSERT_TRUE(stats->Applied());
  EXPECT_TRUE(player->isDungeonPlayer);
  EXPECT_EQ(player->MaxHealth, 100);  // a new mage
  EXPECT_TRUE(player->allTexturs[0]->activeSelf());
  EXPECT_FALSE(player->allTexturs[1]->activeSelf());
  ASSERT_EQ(player->Bullets.size(), 3u);
  // The mage's 20 damage and the staff's 15.
  EXPECT_EQ(player->Bullets[0]->GetComponent<BulletScript>()->Damage, 35);
  EXPECT_FLOAT_EQ(player->Bullets[0]->GetComponent<BulletScript>()->SpeedMove, 20.0f);
  EXPECT_LT(player->Bullets[2]->GetComponent<BulletScript>()->SpeedMove, 20.0f) << "the slash keeps its own speed";
  EXPECT_EQ(stats->WeaponSelected->sprite, "equipment/20");
  EXPECT_FALSE(player->swordAnim) << "only the swordsman swings";
  EXPECT_EQ(player->MA_st.size(), 2u);
  EXPECT_TRUE(player->MA_water);
}

// Repeats Enter's steps by hand, because the class has to be chosen between opening the menu and
// tapping through.
TEST_F(DungeonSceneTest, TheSwordsmanSwingsASlashThatKeepsItsOwnSpeed) {
  OpenMenu();
  Step();
  Classes().SelectedClassSwap(true);
  Classes().SelectedClassSwap(true);
  ASSERT_EQ(Classes().SelectedClass, 2);
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  ASSERT_TRUE(Tap("ButtonDungeon"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "Dungeon");
  player = engine.ActiveScene()->FindObjectOfType<MovePlayer>();
  Frames(70);
  EXPECT_TRUE(player->allTexturs[2]->activeSelf());
  EXPECT_EQ(engine.ActiveScene()->FindObjectOfType<DungeonPlayerStats>()->WeaponSelected->sprite, "equipment/12");
  const auto* slash = player->Bullets[2]->GetComponent<BulletScript>();
  EXPECT_FLOAT_EQ(slash->SpeedMove, 9.0f);
  // Speed times lifetime is the distance flown: at 9 units a second, staying under 3 means living
  // less than a third of a second.
  EXPECT_LT(slash->SpeedMove * slash->TargetDestroyTime, 3.0f) << "a short reach";
  ASSERT_TRUE(player->swordAnim);
  for (Joystick* stick : engine.ActiveScene()->FindObjectsOfType<Joystick>()) {
    if (stick->role == JoystickRole::Aim && stick->IsActiveAndEnabled()) stick->SetThumb({1.0f, 0.1f});
  }
  Input::SetButton("Fire1", true);
  bool swung = false;
  // Polls for up to two seconds and stops at the first frame with Attack set, so the animation
  // frame read below belongs to that moment.
  for (int frame = 0; frame < 120 && !swung; ++frame) {
    Frames(1);
    swung = player->swordAnim->GetBool("Attack");
  }
  EXPECT_TRUE(swung);
  EXPECT_EQ(player->swordAnim->CurrentFrame(), "dungeon/swing");
}

TEST_F(DungeonSceneTest, AnAltarClosesTheRoomReleasesAndOpensTheWayOnAndTheNavigationFollows) {
  Scene& scene = Enter("ButtonDungeon", "Dungeon");
  std::vector<Altar*> altars = scene.FindObjectsOfType<Altar>();
  // The order in which objects are found says nothing about the route, so the leftmost altar is
  // taken as the first.
  Altar* first = *std::min_element(altars.begin(), altars.end(), [](const Altar* a, const Altar* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  auto& navigation = scene.Service<NavigationWorld>();
  const Vector2 onwards = first->doors[1]->transform.position().xy();
  int x = 0, y = 0;
  ASSERT_TRUE(navigation.grid().CellAt(onwards, x, y));
  EXPECT_TRUE(navigation.grid().IsBlocked(x, y));

  const auto guide = [&scene] { return scene.Find("Canvas/TopBar/SecondsText")->GetComponent<Text>()->text; };
  EXPECT_EQ(guide(), "Altar 1 of 4: step up to it");
  Teleport(first->transform().position().xy() + Vector2{0, 2});
  Frames(3);
  EXPECT_TRUE(first->isActive);
  EXPECT_EQ(guide(), "Altar 1 of 4: 0 / 6 foes");
  EXPECT_TRUE(DoorShut(first->doors[0]));
  const int releases = first->MaxCountSpawn;
  // Allows 1.55 seconds per release and one slot more: with the 6 foes of the first altar, (6 + 1)
  // * 1.55 * 60 is about 651 frames, plus 10 to spare.
  Frames(static_cast<int>((releases + 1) * 1.55 * 60) + 10);
  EXPECT_TRUE(first->IsEnded());
  EXPECT_EQ(first->Released(), releases);
  EXPECT_FALSE(DoorShut(first->doors[1]));
  EXPECT_EQ(guide(), "Altar 2 of 4: step up to it");
  // A potion may drop within the player's reach and be collected at once, so those already picked
  // up are added to those still lying about.
  const int picked = player->CountPotions[0] + player->CountPotions[1] + player->CountPotions[2];
  EXPECT_EQ(static_cast<int>(scene.FindGameObjectsWithTag("potion").size()) + picked, 3);
  Frames(2);
  EXPECT_FALSE(navigation.grid().IsBlocked(x, y)) << "the opened door is walkable";
}

// Class screen → dungeon → exit → reward panel → menu: the profile gets the pay.
TEST_F(DungeonSceneTest, TheExitPaysIntoTheProfile) {
  Enter("ButtonDungeon", "Dungeon");
  player->Exp = 2600;  // what this run picked up
  // The exit works out the pay when it meets the player, so Exp has to be set before this move.
  // The 325 upgrade xp shown below is an eighth of 2600.
  Teleport(exit->transform().position().xy());
  Frames(3);
  ASSERT_TRUE(exit->Rewarded());
  EXPECT_EQ(Time::timeScale, 0.0f);
  ASSERT_TRUE(exit->EndPanelRewards->activeInHierarchy());
  EXPECT_EQ(exit->rewText->text, "Dungeon level up!\n\nCOINS: 600\nxp CLASS: 200\nxp upgrade: 325");
  EXPECT_EQ(exit->Content->transform.childCount(),
            static_cast<int>(exit->NewEquipments().size() + exit->NewResourses().size()));
  // Copied now, because exit goes away with the dungeon and the counts are still needed in the
  // menu.
  const std::size_t pieces = exit->NewEquipments().size();
  const std::size_t stacks = exit->NewResourses().size();
  EXPECT_GE(pieces, 4u);
  EXPECT_GE(stacks, 1u) << "the gems of the indexes past the drop flags";

  ASSERT_TRUE(Tap("GoToMenu"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "menu");
  EXPECT_NE(engine.Summary().Line().find("end=exit"), std::string::npos) << engine.Summary().Line();
  Step();
  Step();
  UIdataControll& classes = Classes();
  EXPECT_EQ(classes.Dungeon, 2);
  EXPECT_EQ(classes.Progress[0], 600);
  // Index 0 is the mage's class; entry 1 of its row holds the class xp and entry 2 the upgrade xp
  // shown on the reward panel.
  EXPECT_EQ(classes.ProgressClass[0][1], 200);
  EXPECT_EQ(classes.ProgressClass[0][2], 325);
  ItemsControll& inventory = Inventory();
  EXPECT_EQ(inventory.items.size(), pieces);
  int gems = 0;
  for (const auto& stack : inventory.resours) gems += stack->id >= 9 ? stack->count : 0;
  EXPECT_GT(gems, 0);
  // The keys must go once the menu has taken them, or its next opening would pay for the same run
  // again.
  for (const auto& key : {pref::newEXPC, pref::newEXPU, pref::newCOINS, pref::newDungeon})
    EXPECT_FALSE(key.Exists(prefs));
  EXPECT_FALSE(pref::AddNewEquipments.Exists(prefs) && !pref::AddNewEquipments.Get(prefs).empty());
  // The screens show it: the class screen's level and the shop's coins.
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  EXPECT_EQ(classes._tDungeon->text, "Dungeon: 2");
  EXPECT_EQ(classes.countCoinsMarket->text, "Coins: 600");
  ASSERT_TRUE(Tap("ButtonCloseClasses"));
  // The next inventory rebuild saves the profile, and shows a cell per piece.
  ASSERT_TRUE(Tap("ButtonInventory"));
  EXPECT_EQ(inventory.InventoryCells().size(), pieces);
  // Has to be read after the inventory tap. The first three fragments carry the paid numbers: 2,
  // 600, and 200 with 325.
  const std::string data = pref::DATA.Get(prefs);
  EXPECT_NE(data.find("ped2de"), std::string::npos) << data;
  EXPECT_NE(data.find("prc600ce"), std::string::npos) << data;
  EXPECT_NE(data.find("m1lex200xexu325xu"), std::string::npos) << data;
  EXPECT_EQ(data.find("invinve"), std::string::npos) << "the pieces are in the inventory: " << data;
}

// Class screen → dungeon → death → DieInDungeon → menu with the compensation;
// the third death in a row lowers the level, never below 1.
TEST_F(DungeonSceneTest, DeathsPayTheConsolationAndTheThirdLowersTheLevel) {
  // With two deaths already counted, this one is the third. It sets the count back to 0, and level
  // 1 stays at 1 instead of falling to 0.
  pref::cd.Set(prefs, 2);
  Enter("ButtonDungeon", "Dungeon");
  player->TakeHit(100000, "melee");
  Frames(2);
  ASSERT_TRUE(Tap("Leave")) << "the death panel's way out";
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "menu");
  Step();
  EXPECT_EQ(pref::cd.Get(prefs), 0);
  UIdataControll& classes = Classes();
  EXPECT_EQ(classes.Dungeon, 1) << "never below 1";
  EXPECT_EQ(classes.Progress[0], 25);
  EXPECT_EQ(classes.ProgressClass[0][1], 50);
  EXPECT_EQ(classes.ProgressClass[0][2], 75);
  ASSERT_TRUE(Shown(classes.PunelWithCompens));
  EXPECT_EQ(classes.PunelWithCompens->transform.Find("Panel/text")->gameObject()->GetComponent<Text>()->text,
            "class xp: 50\nupgrade xp: 75\nCoins: 25");
  EXPECT_TRUE(Inventory().items.empty()) << "a death pays no equipment";
}

// The crystals advert is the arena's: the dungeon's death panel has only the
// way out and the way to the run's replay, and both count the death.
TEST_F(DungeonSceneTest, EveryWayOffTheDeathPanelEndsTheRunAsADeath) {
  // The profile lives through both rounds, so the count runs on: 1 after Leave, 2 after
  // WatchReplay. A third way in this list would be the third death in a row, which sets cd to 0
  // and breaks the comparison.
  int deaths = 0;
  for (const char* way : {"Leave", "WatchReplay"}) {
    Enter("ButtonDungeon", "Dungeon");
    player->TakeHit(100000, "melee");
    Frames(2);
    ASSERT_TRUE(player->DeahtPanel[1]->activeInHierarchy());
    std::vector<std::string> shown;
    for (Button* button : engine.ActiveScene()->FindObjectsOfType<Button>()) {
      // The closing slash limits the match to objects below the panel; a sibling whose name merely
      // begins the same is left out.
      if (button->gameObject()->Path().starts_with(player->DeahtPanel[1]->Path() + "/")) {
        shown.push_back(button->gameObject()->name);
      }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Leave", "WatchReplay"}));
    ASSERT_TRUE(Tap(way));
    Frames(2);
    ASSERT_EQ(engine.ActiveScene()->name(), "menu") << way;
    EXPECT_EQ(pref::cd.Get(prefs), ++deaths) << way << " counted as a death";
  }
}

// A run ends once: the exit reached in the frame the player falls pays the
// exit alone, and a death before the exit leaves the exit nothing to pay.
TEST_F(DungeonSceneTest, TheExitInTheFrameOfADeathEndsTheRunAsAnExit) {
  Enter("ButtonDungeon", "Dungeon");
  player->Exp = 2600;
  Teleport(exit->transform().position().xy());
  // No frame passes between the move and the blow, so the next one finds the player both at the
  // exit and dead. A Frames call here would remove the tie.
  player->TakeHit(100000, "melee");
  Frames(3);
  ASSERT_TRUE(exit->Rewarded());
  EXPECT_TRUE(exit->EndPanelRewards->activeInHierarchy());
  EXPECT_FALSE(player->DeahtPanel[1]->activeInHierarchy());
  ASSERT_TRUE(Tap("GoToMenu"));
  // A single frame, because the menu clears these keys when it takes the pay, and they have to be
  // read before that.
  Frames(1);
  EXPECT_EQ(pref::newDungeon.Get(prefs), 2);
  EXPECT_EQ(pref::newCOINS.Get(prefs), 600) << "the exit's pay, not the death's";
  EXPECT_FALSE(pref::dieInDungeon.Exists(prefs));
  EXPECT_EQ(pref::cd.Get(prefs), 0);
}

TEST_F(DungeonSceneTest, ADeathBeforeTheExitLeavesTheExitNothingToPay) {
  Enter("ButtonDungeon", "Dungeon");
  player->Exp = 2600;
  // Three units short of the exit, so the death is settled before the trigger is called by hand
  // further down.
  Teleport(exit->transform().position().xy() - Vector2{3, 0});
  player->TakeHit(100000, "melee");
  Frames(2);
  ASSERT_TRUE(player->DeahtPanel[1]->activeInHierarchy());
  // The exit's trigger reaching the fallen player, as a late contact would.
  exit->OnTriggerEnter2D(*player->GetComponent<Collider2D>());
  EXPECT_FALSE(exit->Rewarded());
  EXPECT_FALSE(exit->EndPanelRewards->activeInHierarchy());
  EXPECT_FALSE(pref::newDungeon.Exists(prefs));
  ASSERT_TRUE(Tap("Leave"));
  Frames(1);
  EXPECT_EQ(pref::newCOINS.Get(prefs), 25) << "the death's pay at level 1";
  EXPECT_EQ(pref::cd.Get(prefs), 1);
}

TEST_F(DungeonSceneTest, AtLevelThreeTheThirdDeathHandsOverLevelTwo) {
  pref::cd.Set(prefs, 2);
  OpenMenu();
  Step();
  // Set after the menu has loaded and before the tap that starts the run, which is why Enter does
  // not serve here.
  Classes().Dungeon = 3;
  ASSERT_TRUE(Tap("ButtonClassScreen"));
  ASSERT_TRUE(Tap("ButtonDungeon"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "Dungeon");
  Frames(2);
  // The pause panel's leave counts as a death.
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_TRUE(Tap("Leave"));
  Frames(2);
  ASSERT_EQ(engine.ActiveScene()->name(), "menu");
  Step();
  EXPECT_EQ(Classes().Dungeon, 2);
  // The pay follows the level the run was played at: 3 * 25, 3 * 50 and 3 * 75. The lowered level
  // would give 50, 100 and 150.
  EXPECT_EQ(Classes().Progress[0], 75);
  EXPECT_EQ(Classes().ProgressClass[0][1], 150);
  EXPECT_EQ(Classes().ProgressClass[0][2], 225);
}

TEST_F(DungeonSceneTest, TheTestRoomHintsTheControlsEveryTimeTheDungeonOnlyOnTheFirstRun) {
  // Marks the hint as already shown: the dungeon then leaves it out, while the test room must show
  // it all the same.
  pref::controlsHintShown.Set(prefs, 1);
  Enter("ButtonTestRoom", "DebugScene");
  const ControlsHint* hint = engine.ActiveScene()->FindObjectOfType<ControlsHint>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text->text, "Move: W A S D   Aim: the mouse\nFire: left button\nPause: Esc") << "no upgrades here";
  Enter("ButtonDungeon", "Dungeon");
  EXPECT_EQ(engine.ActiveScene()->FindObjectOfType<ControlsHint>(), nullptr);
}

// Loads the scene without the class screen's steps before it; a dungeon with no run prepared must
// give way to the menu within two frames.
TEST_F(DungeonSceneTest, StartingTheDungeonDirectlyGoesBackToTheMenu) {
  Load(BuildDungeonScene, "Dungeon");
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
}

TEST_F(DungeonSceneTest, TheTestRoomReleasesEveryKindOnceAndLeadsBack) {
  Scene& scene = Enter("ButtonTestRoom", "DebugScene");
  auto* spawner = scene.FindObjectOfType<DebugSpawner>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_GE(spawner->Mobs.size(), 8u);
  EXPECT_EQ(spawner->Dif, 15);
  EXPECT_EQ(spawner->Mobs.front()->GetComponent<MoveMob>()->Health, 150);
  EXPECT_TRUE(scene.FindObjectsOfType<Altar>().empty());
  // Nothing here pays: no exit to walk into, and a death or a leave only goes back.
  EXPECT_EQ(exit->GetComponent<Collider2D>(), nullptr);
  for (Button* button : scene.FindObjectsOfType<Button>(true)) {
    for (const Binding& binding : button->onClick) EXPECT_NE(binding.label, "EndDungeonControll.DieInDungeon()");
  }
  EXPECT_NE(scene.FindObjectOfType<DungeonPlayerStats>(), nullptr);
  player->Defense = 100.0;  // the enemies' blows take nothing: the test watches them come
  // Ten seconds for each kind and half a second over; with eight kinds that is 8 * 600 + 30 = 4830
  // frames.
  Frames(60 * 10 * static_cast<int>(spawner->Mobs.size()) + 30);
  // Collected from the enemies still in the scene at the end, so one that died on the way would be
  // missed.
  std::set<int> kinds;
  for (MoveMob* mob : scene.FindObjectsOfType<MoveMob>()) kinds.insert(mob->Kind);
  EXPECT_EQ(spawner->num, static_cast<int>(spawner->Mobs.size()));
  for (int k = 0; k < static_cast<int>(spawner->Mobs.size()); ++k)
    EXPECT_TRUE(kinds.contains(k)) << spawner->Mobs[static_cast<std::size_t>(k)]->name;
  ASSERT_TRUE(Tap("BackToMenu"));
  Frames(2);
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
}

// The altar's boss has the arena's fixed bar under the title, never one on its sprite.
TEST_F(DungeonSceneTest, ADungeonBossShowsItsFixedBar) {
  Scene& scene = Enter("ButtonDungeon", "Dungeon");
  const Altar* altar = scene.FindObjectOfType<Altar>();
  ASSERT_NE(altar, nullptr);
  ASSERT_FALSE(altar->Bosses.empty());
  // Placed straight into the scene, so the test need not play an altar up to its boss.
  scene.Instantiate(altar->Bosses.front(), player->transform().position() + Vector3{3, 0, 0}, {});
  Frames(1);
  const GameObject* bar = scene.Find("RunView/BossBar0/name");
  ASSERT_NE(bar, nullptr) << "shown";
  EXPECT_EQ(bar->GetComponent<Text>()->text, altar->Bosses.front()->name);
}

// The test room's Menu button is one of the HUD's: the death and pause
// panels dim it and take its taps, as they do the other buttons'.
TEST_F(DungeonSceneTest, TheTestRoomsMenuButtonLiesUnderTheDeathPanel) {
  Scene& scene = Enter("ButtonTestRoom", "DebugScene");
  UiInput ui;
  const Button& menu = *ButtonNamed("BackToMenu");
  EXPECT_TRUE(ui.CanTap(scene, menu));
  // Sets the health directly, without a blow; within two frames the game notices and lays the
  // panel over a button that could be tapped just before.
  player->Health = 0;
  Frames(2);
  ASSERT_NE(scene.Find("Canvas/DeahtPanel"), nullptr);
  EXPECT_FALSE(ui.CanTap(scene, menu)) << "covered by the death panel";
}

}  // namespace
}  // namespace gelbound
