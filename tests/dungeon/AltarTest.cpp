/*
 * Plays a dungeon altar's encounter in a small scene and checks its scaling, releases, ending,
 * boss and reset by counting frames. Build loads templates, one altar and a distant player, then
 * runs the frame in which the scene starts; a test adjusts the altar's public fields after that
 * and calls Enter to begin. Time then moves through Frames, and results are read back from the
 * templates, the doors and the objects found in the active scene. The last test drives
 * DebugSpawner with the same kind of templates and no altar.
 */
#include "dungeon/Altar.h"

#include <gtest/gtest.h>

#include <set>

#include "dungeon/DebugSpawner.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "profile/PrefKeys.h"
#include "run/MoveMob.h"
#include "support/EngineFixture.h"

namespace gelbound {
namespace {

// Frames of a quarter second: a release tick is six frames of counting and
// the frame that releases, 1.75 s.
constexpr double kQuarter = 0.25;
// A quarter is exact in binary, so adding frames up brings no rounding error and a limit falls on
// a known frame: 120 x 0.25 is exactly 30 s.
constexpr int kFramesPerTick = 7;

// Build appends to the template lists. A test that builds more than once must clear mobs, bosses
// and bottles first, or the new altar would also get pointers from the earlier scene.
class AltarTest : public testing::EngineFixture {
 protected:
  void SetUp() override { pref::DungeonLevel.Set(prefs, 1); }

  GameObject* MobTemplate(Scene& scene, const std::string& name) {
    GameObject* t = scene.CreateTemplate(name);
    t->tag = "Enemy";
    t->AddComponent<MoveMob>();
    return t;
  }

  Altar* AddAltar(Scene& scene, const std::string& name, Vector2 at) {
    GameObject* object = scene.CreateObject(name);
    object->transform.localPosition = at;
    object->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* altar = object->AddComponent<Altar>();
    altar->Mobs = mobs;
    altar->Bosses = bosses;
    altar->SpawnPointsMobs = {Vector3{at.x + 3, at.y, 0}, Vector3{at.x - 3, at.y, 0}};
    altar->SpawnPointBoss = Vector3{at.x, at.y + 4, 0};
    altar->SpawnBottle = Vector3{at.x, at.y - 2, 0};
    altar->bottls = bottles;
    altar->effect = scene.CreateObject(name + "Effect");
    // The order matters: the altar shows doors[0] when the encounter begins and hides doors[1]
    // after it has ended, so both start in the opposite state.
    altar->doors = {scene.CreateObject(name + "DoorBack"), scene.CreateObject(name + "DoorOn")};
    altar->doors[0]->SetActive(false);
    return altar;
  }

  void Build(int mobKinds = 4) {
    Load([this, mobKinds](Scene& scene) {
      for (int i = 0; i < mobKinds; ++i) mobs.push_back(MobTemplate(scene, "Mob" + std::to_string(i)));
      for (int i = 0; i < 2; ++i) {
        bosses.push_back(MobTemplate(scene, "Boss" + std::to_string(i)));
        bosses.back()->GetComponent<MoveMob>()->Boss = true;
        // A marker value: the scaling test expects it unchanged, so a write to a boss's damage
        // would show.
        bosses.back()->GetComponent<MoveMob>()->Damage = 77;
      }
      for (int i = 0; i < 3; ++i) {
        bottles.push_back(scene.CreateTemplate("Bottle" + std::to_string(i)));
        bottles.back()->tag = "potion";
      }
      altar = AddAltar(scene, "Altar", {0, 0});
      GameObject* player = scene.CreateObject("Player");
      player->tag = "Player";
      player->transform.localPosition = {-100, -100};  // far from the altars: the test says when it enters
      playerCollider = player->AddComponent<CircleCollider2D>();
    });
    Frames(1, kQuarter);  // the scene's start
  }

  // Calls the handler directly, without physics, so it runs even while the altar's trigger is
  // switched off. That lets a test check that an ended altar refuses a second start by itself.
  void Enter(Altar& target) { target.OnTriggerEnter2D(*playerCollider); }
  // Returns the released copies and not the templates, although those carry MoveMob too. The tests
  // rely on this when they compare the size with the number of releases.
  std::vector<MoveMob*> Enemies(bool boss) {
    std::vector<MoveMob*> found;
    for (MoveMob* mob : engine.ActiveScene()->FindObjectsOfType<MoveMob>()) {
      if (mob->Boss == boss) found.push_back(mob);
    }
    return found;
  }
  int Count(const std::string& tag) {
    return static_cast<int>(engine.ActiveScene()->FindGameObjectsWithTag(tag).size());
  }
  bool TriggerEnabled(const Altar& a) { return a.GetComponent<BoxCollider2D>()->IsEnabled(); }

  std::vector<GameObject*> mobs;
  std::vector<GameObject*> bosses;
  std::vector<GameObject*> bottles;
  Altar* altar = nullptr;
  CircleCollider2D* playerCollider = nullptr;
};

TEST_F(AltarTest, TheEncounterScalesTheTemplatesByLevelAndDifficulty) {
  pref::DungeonLevel.Set(prefs, 4);
  Build();
  // Set after Build and still in effect, because the scaling happens on entry. The expected values
  // fit health 5 x level x difficulty = 5 x 4 x 2 = 40, damage 3 x 4 x 2 = 24 and SpeedShoot 3 / 4
  // = 0.75; a boss gets six times a mob's health, 240.
  altar->Dif = 2;
  // The template itself must stay at 40 and 24. The multiplier belongs to the released copy, which
  // then has 3 x 40 = 120 health.
  mobs[1]->GetComponent<MoveMob>()->MultStats = 3;
  Enter(*altar);
  for (GameObject* t : mobs) {
    const MoveMob& mob = *t->GetComponent<MoveMob>();
    EXPECT_EQ(mob.Health, 40);
    EXPECT_EQ(mob.Damage, 24);
    EXPECT_FLOAT_EQ(mob.SpeedShoot, 0.75f);
    EXPECT_TRUE(mob.isDungeon);
  }
  for (GameObject* t : bosses) {
    EXPECT_EQ(t->GetComponent<MoveMob>()->Health, 240);
    EXPECT_EQ(t->GetComponent<MoveMob>()->Damage, 77);  // bosses keep their damage
  }
  EXPECT_TRUE(altar->isActive);
  EXPECT_TRUE(altar->doors[0]->activeSelf());
  EXPECT_FALSE(TriggerEnabled(*altar));
  // The released copies carry the values, times their own multiplier.
  Frames(kFramesPerTick * 6, kQuarter);
  for (MoveMob* mob : Enemies(false)) {
    EXPECT_EQ(mob->Health, 40 * mob->MultStats);
    EXPECT_EQ(mob->Damage, 24 * mob->MultStats);
  }
}

TEST_F(AltarTest, TenReleasesThenTheEndAtTheEleventhTickWithThreeBottles) {
  Build();
  Enter(*altar);
  for (int tick = 1; tick <= 10; ++tick) {
    // Six frames must pass without a release before the seventh brings one. Checking both sides
    // catches a tick that is a single frame early or late.
    Frames(kFramesPerTick - 1, kQuarter);
    EXPECT_EQ(altar->Released(), tick - 1);
    Frames(1, kQuarter);
    EXPECT_EQ(altar->Released(), tick);
    EXPECT_EQ(static_cast<int>(Enemies(false).size()), tick);
  }
  EXPECT_FALSE(altar->IsEnded());
  Frames(kFramesPerTick, kQuarter);
  EXPECT_TRUE(altar->IsEnded());
  EXPECT_FALSE(altar->isActive);
  EXPECT_EQ(altar->Released(), 10);
  EXPECT_TRUE(altar->doors[1]->activeSelf());  // hidden from the next frame on
  // The three bottle templates carry this tag as well, so a count of zero also shows that
  // templates are not found.
  EXPECT_EQ(Count("potion"), 0);
  Frames(1, kQuarter);
  EXPECT_FALSE(altar->doors[1]->activeSelf());
  EXPECT_TRUE(altar->doors[0]->activeSelf());
  ASSERT_EQ(Count("potion"), 3);
  for (GameObject* bottle : engine.ActiveScene()->FindGameObjectsWithTag("potion")) {
    const Vector3 at = bottle->transform.position();
    EXPECT_LE(std::abs(at.x - altar->SpawnBottle.x), 2.0f);
    EXPECT_LE(std::abs(at.y - altar->SpawnBottle.y), 2.0f);
  }
  // Once: nothing more drops, nothing restarts, the door stays open.
  altar->doors[1]->SetActive(true);
  // The door was shown again by hand just before. Finding it hidden below means the ended altar
  // keeps hiding it, rather than having done so once.
  Enter(*altar);
  Frames(kFramesPerTick * 3, kQuarter);
  EXPECT_EQ(Count("potion"), 3);
  EXPECT_EQ(static_cast<int>(Enemies(false).size()), 10);
  EXPECT_FALSE(altar->doors[1]->activeSelf());
  EXPECT_FALSE(altar->isActive);
}

TEST_F(AltarTest, OnlyKindsBelowLevelPlusDifficultyAppear) {
  struct Case {
    int kinds;
    int dungeon;
    int dif;
    std::set<int> expected;
  } cases[] = {
      {4, 1, 1, {0, 1}},     // D + F = 2: the first two
      {3, 3, 2, {0, 1, 2}},  // fewer templates than D + F: any
  };
  for (const Case& c : cases) {
    mobs.clear();
    bosses.clear();
    bottles.clear();
    pref::DungeonLevel.Set(prefs, c.dungeon);
    Build(c.kinds);
    altar->Dif = c.dif;
    // Raises the limit so that the encounter does not end after ten releases. Forty ticks take 70
    // s, which stays under the two-minute reset and gives 40 draws for the expected kinds to turn
    // up.
    altar->MaxCountSpawn = 40;
    Enter(*altar);
    Frames(kFramesPerTick * 40, kQuarter);
    std::set<int> seen;
    for (MoveMob* mob : Enemies(false)) seen.insert(mob->Kind);
    EXPECT_EQ(seen, c.expected) << c.dungeon << "+" << c.dif;
  }
}

TEST_F(AltarTest, OneBossAfterThirtySecondsAndTheResetAtTwoMinutes) {
  Build();
  altar->isHasBoss = true;
  // Keeps the encounter from ending first: 100 releases would need 175 s, which is past the reset
  // at 120 s.
  altar->MaxCountSpawn = 100;
  Enter(*altar);
  Frames(120, kQuarter);  // 30 s
  EXPECT_TRUE(Enemies(true).empty());
  // The timer must pass 30 s, not just reach it, so the boss comes in frame 121.
  Frames(1, kQuarter);
  ASSERT_EQ(Enemies(true).size(), 1u);
  EXPECT_EQ(Enemies(true).front()->transform().position(), altar->SpawnPointBoss);
  // 121 + 359 = 480 frames, exactly 120 s. As with the boss, the limit itself does not count and
  // the reset follows one frame later.
  Frames(359, kQuarter);  // the timer reaches 120 s
  EXPECT_TRUE(altar->isActive);
  Frames(1, kQuarter);
  EXPECT_FALSE(altar->isActive);
  EXPECT_FALSE(altar->IsEnded());
  EXPECT_EQ(altar->Released(), 0);
  EXPECT_FLOAT_EQ(altar->Timer, 0.0f);
  EXPECT_TRUE(TriggerEnabled(*altar));
  // 480 frames hold 68 whole ticks, so well over 60 enemies remain although Released() is back at
  // 0.
  const std::size_t released = Enemies(false).size();
  EXPECT_GT(released, 60u);  // the enemies stay in the world
  // A second encounter never brings a second boss.
  Enter(*altar);
  // 50 s, well past the 30 s at which a boss would be due again.
  Frames(200, kQuarter);
  EXPECT_EQ(Enemies(true).size(), 1u);
}

TEST_F(AltarTest, WithTenEnemiesNoBossComes) {
  Build();
  altar->isHasBoss = true;
  Enter(*altar);
  // Ten releases and the end take eleven ticks, 19.25 s, so the encounter is over before a boss is
  // due at 30 s. The 200 frames that follow carry the clock past that moment.
  Frames(kFramesPerTick * 12, kQuarter);
  EXPECT_TRUE(altar->IsEnded());
  Frames(200, kQuarter);
  EXPECT_TRUE(Enemies(true).empty());
}

TEST_F(AltarTest, ALaterAltarRescalesTheSharedTemplates) {
  pref::DungeonLevel.Set(prefs, 2);
  Build();
  Altar* second = AddAltar(*engine.ActiveScene(), "Altar2", {20, 0});
  second->Dif = 3;
  // The second altar was added after Build had run the start frame, so it needs a frame of its own
  // before it is entered.
  Frames(1, kQuarter);
  Enter(*altar);
  Frames(kFramesPerTick * 2, kQuarter);
  Enter(*second);
  EXPECT_EQ(mobs[0]->GetComponent<MoveMob>()->Health, 30);
  // Both altars hold pointers to the same templates. The second entry rewrites them to 5 x 2 x 3 =
  // 30, while copies released earlier keep the 5 x 2 x 1 = 10 they were made with.
  for (MoveMob* mob : Enemies(false)) EXPECT_EQ(mob->Health, 10);
}

TEST_F(AltarTest, AMissingOrZeroLevelPlaysLevelOne) {
  for (const bool present : {false, true}) {
    mobs.clear();
    bosses.clear();
    bottles.clear();
    Load([](Scene&) {});
    if (present) {
      pref::DungeonLevel.Set(prefs, 0);
    } else {
      // SetUp has already written level 1, so the missing case has to remove it.
      pref::DungeonLevel.Delete(prefs);
    }
    Build();
    pref::DungeonLevel.Delete(prefs);
    // The pref is gone by now, so the level was taken at the scene's start. A level of 0 left as
    // it is would turn 5 x level x difficulty into 0 health instead of 5.
    EXPECT_EQ(altar->Dungeon, 1);
    Enter(*altar);
    EXPECT_EQ(mobs[0]->GetComponent<MoveMob>()->Health, 5);
    EXPECT_FLOAT_EQ(mobs[0]->GetComponent<MoveMob>()->SpeedShoot, 3.0f);
  }
}

TEST_F(AltarTest, TheTestRoomReleasesEachTemplateOnceEveryTenSeconds) {
  DebugSpawner* spawner = nullptr;
  Load([this, &spawner](Scene& scene) {
    for (int i = 0; i < 3; ++i) mobs.push_back(MobTemplate(scene, "Mob" + std::to_string(i)));
    spawner = scene.CreateObject("Spawner")->AddComponent<DebugSpawner>();
    spawner->Mobs = mobs;
    spawner->SpawnPointsMobs = {4, 5, 0};
  });
  Frames(1, kQuarter);
  // The spawner sets this difficulty itself. The values below fit the altar's scaling at level 2:
  // 5 x 2 x 15 = 150, 3 x 2 x 15 = 90 and 3 / 2 = 1.5.
  EXPECT_EQ(spawner->Dif, 15);
  for (GameObject* t : mobs) {
    EXPECT_EQ(t->GetComponent<MoveMob>()->Health, 150);
    EXPECT_EQ(t->GetComponent<MoveMob>()->Damage, 90);
    EXPECT_FLOAT_EQ(t->GetComponent<MoveMob>()->SpeedShoot, 1.5f);
  }
  Frames(38, kQuarter);  // 9.75 s
  EXPECT_TRUE(Enemies(false).empty());
  for (int n = 1; n <= 3; ++n) {
    // The start frame, the 38 after it and this one make 40 frames, 10 s; the later releases need
    // a full 40 each.
    Frames(n == 1 ? 1 : 40, kQuarter);
    ASSERT_EQ(static_cast<int>(Enemies(false).size()), n);
  }
  std::set<int> kinds;
  for (MoveMob* mob : Enemies(false)) {
    kinds.insert(mob->Kind);
    EXPECT_EQ(mob->transform().position(), (Vector3{4, 5, 0}));
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
  // Another 50 s would have room for five more releases, so an unchanged count shows that the
  // spawner stops once its list is used up.
  Frames(200, kQuarter);
  EXPECT_EQ(Enemies(false).size(), 3u);
}

}  // namespace
}  // namespace gelbound
