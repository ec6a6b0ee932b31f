/*
 * Checks the arena's wave director mostly by calling SpawnNewWave directly, so forty waves need no
 * waiting. A test stores the difficulty before LoadArena and then runs a frame, so that the
 * director has started with it. The director writes a wave's stats onto the enemy templates and
 * creates enemies from them, so the tests read templates for the current wave, live objects for
 * what was created, and logged events for what was reported.
 */
#include "arena/GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ArenaFixture.h"
#include "profile/PrefKeys.h"

namespace gelbound {
namespace {

class GameManagerTest : public testing::ArenaFixture {
 protected:
  // Live enemies by kind (bosses apart), and bosses by kind.
  std::vector<int> MobsByKind(bool bosses) {
    // Four is the number of boss templates the fixture builds; a mob's Kind indexes this list and
    // must stay below its size.
    std::vector<int> counts(bosses ? 4 : static_cast<std::size_t>(mobKinds), 0);
    for (MoveMob* mob : engine.ActiveScene()->FindObjectsOfType<MoveMob>()) {
      // Leaves out enemies already marked for destruction that the search may still find.
      if (mob->Boss == bosses && !mob->gameObject()->IsDestroyed()) counts[static_cast<std::size_t>(mob->Kind)] += 1;
    }
    return counts;
  }
  int Potions() { return static_cast<int>(engine.ActiveScene()->FindGameObjectsWithTag("potion").size()); }
};

TEST_F(GameManagerTest, TheWaveTable) {
  pref::ComplexityInRun.Set(prefs, 1);
  LoadArena();
  Frames(1);
  // The counts follow from the other columns: kind 0 gets step minus munis, each further kind 5
  // fewer and none below 0, over maxMob kinds. Wave 20 gives 20 - 7 = 13, then 8, 3 and 0. The
  // step stops growing at 30, munis is (w - 5) / 2 rounded down, even waves bring a potion and
  // every tenth a boss.
  const struct {
    int w, step, period, maxMob, munis;
    std::vector<int> counts;
    bool potion;
    int boss;  // -1: none
  } rows[] = {
      {1, 1, 5, 1, 0, {1}, false, -1},
      {2, 2, 6, 1, 0, {2}, true, -1},
      {5, 5, 9, 1, 0, {5}, false, -1},
      {6, 6, 10, 2, 0, {6, 1}, true, -1},
      {7, 7, 11, 2, 1, {6, 1}, false, -1},
      {9, 9, 13, 2, 2, {7, 2}, false, -1},
      {10, 10, 25, 2, 2, {8, 3}, true, 0},
      {11, 11, 25, 3, 3, {8, 3, 0}, false, -1},
      {20, 20, 26, 4, 7, {13, 8, 3, 0}, true, 1},
      {30, 30, 27, 6, 12, {18, 13, 8, 3, 0, 0}, true, 2},
      {31, 30, 27, 7, 13, {17, 12, 7, 2, 0, 0, 0}, false, -1},
      {40, 30, 28, 8, 17, {13, 8, 3, 0, 0, 0, 0, 0}, true, 3},
  };
  std::size_t row = 0;
  for (int w = 1; w <= 40; ++w) {
    const bool checked = row < std::size(rows) && rows[row].w == w;
    // Read before the spawn, because both follow the wave number and SpawnNewWave moves it on by
    // one.
    const int maxMobBefore = director->MaxMob();
    const int munisBefore = director->MunisMobs();
    // No frame runs between waves, so earlier enemies are still there; the difference from before
    // is what this wave added.
    const std::vector<int> mobsBefore = MobsByKind(false);
    const std::vector<int> bossesBefore = MobsByKind(true);
    const int potionsBefore = Potions();
    ASSERT_EQ(director->Wave, w);
    director->SpawnNewWave();
    if (!checked) continue;
    const auto& r = rows[row++];
    EXPECT_EQ(director->StepSpawnMobs, r.step) << "wave " << w;
    EXPECT_FLOAT_EQ(director->TergetWaveTimer, static_cast<float>(r.period)) << "wave " << w;
    EXPECT_EQ(maxMobBefore, r.maxMob) << "wave " << w;
    EXPECT_EQ(munisBefore, r.munis) << "wave " << w;
    const std::vector<int> mobsAfter = MobsByKind(false);
    for (std::size_t i = 0; i < mobsAfter.size(); ++i) {
      // Kinds past the end of the row's list must not have appeared at all.
      const int expected = i < r.counts.size() ? r.counts[i] : 0;
      EXPECT_EQ(mobsAfter[i] - mobsBefore[i], expected) << "wave " << w << " kind " << i;
    }
    EXPECT_EQ(Potions() - potionsBefore, r.potion ? 1 : 0) << "wave " << w;
    const std::vector<int> bossesAfter = MobsByKind(true);
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(bossesAfter[b] - bossesBefore[b], b == r.boss ? 1 : 0) << "wave " << w << " boss " << b;
    }
    const nlohmann::json event = Events("wave").back();
    EXPECT_EQ(event["wave"], w);
    // The event lists each kind the wave allows, zeros included, which is why the rows write their
    // trailing zeros out.
    EXPECT_EQ(event["spawned"].get<std::vector<int>>(), r.counts) << "wave " << w;
    EXPECT_EQ(event["period"], r.period);
    EXPECT_EQ(event["boss"].is_null(), r.boss < 0);
    if (r.boss >= 0) {
      EXPECT_EQ(event["boss"], r.boss);
    }
    EXPECT_EQ(event["potion"].is_null(), !r.potion);
  }
  // Shows that no row was skipped, for instance through rows out of wave order.
  EXPECT_EQ(row, std::size(rows));
}

TEST_F(GameManagerTest, TemplateStatsFollowTheWaveAndTheDifficulty) {
  pref::ComplexityInRun.Set(prefs, 3);
  LoadArena();
  Frames(1);
  MoveMob& kind0 = *director->Mobs[0]->GetComponent<MoveMob>();
  MoveMob& kind7 = *director->Mobs[7]->GetComponent<MoveMob>();
  // Set so that the wave has to clear it. Kind 7 is not created this early, yet its template gets
  // the same stats as kind 0 from wave 1.
  kind7.isDungeon = true;
  const struct {
    int w, health, damage;
    // At difficulty 3 health is 3w + 3 and damage 3w + 1 up to wave 29, so wave 29 has 90 and 88.
    // From wave 30 both are 2 * 3 * w, which gives 180 and then 270.
    float speedShoot;
  } rows[] = {{1, 6, 4, 2.0f / 3}, {29, 90, 88, 2.0f / 3}, {30, 180, 180, 1.0f}, {45, 270, 270, 1.0f}};
  std::size_t row = 0;
  for (int w = 1; w <= 45; ++w) {
    director->SpawnNewWave();
    // The last row is also the loop's last wave, so this index is not read past the end.
    if (rows[row].w != w) continue;
    for (const MoveMob* mob : {&kind0, &kind7}) {
      EXPECT_EQ(mob->Health, rows[row].health) << w;
      EXPECT_EQ(mob->Damage, rows[row].damage) << w;
      EXPECT_FLOAT_EQ(mob->SpeedShoot, rows[row].speedShoot) << w;
      EXPECT_FALSE(mob->isDungeon);
    }
    const nlohmann::json event = Events("wave").back();
    EXPECT_EQ(event["health"], rows[row].health);
    EXPECT_EQ(event["damage"], rows[row].damage);
    EXPECT_NEAR(event["speedShoot"].get<double>(), rows[row].speedShoot, 1e-6);
    ++row;
  }
  EXPECT_EQ(row, std::size(rows));
}

TEST_F(GameManagerTest, BossHealthUsesTheDamageLevelAtTheBossWave) {
  withUpgrades = true;
  // Health is wave * difficulty * damage level * 10 + 300. At wave 10 the second case gives 10 * 2
  // * 5 * 10 + 300 = 1300, and difficulty 0 leaves the 300.
  const struct { int complexity, damageLevel, health; } cases[] = {{1, 1, 400}, {2, 5, 1300}, {0, 9, 300}};
  for (const auto& c : cases) {
    pref::ComplexityInRun.Set(prefs, c.complexity);
    LoadArena();
    Frames(1);
    // Set after the first frame, so that the component's start cannot overwrite it, and before the
    // boss wave reads it.
    upgrades->damage = c.damageLevel;
    for (int w = 1; w <= 10; ++w) director->SpawnNewWave();
    for (GameObject* boss : director->Bosses) EXPECT_EQ(boss->GetComponent<MoveMob>()->Health, c.health);
  }
}

// A stored difficulty past what the formulas take exactly plays as the
// largest they do, and a wave far beyond any run stops the health at the
// int's end rather than wrapping it.
TEST_F(GameManagerTest, AHugeDifficultyPlaysAsTheLargestAndNothingWraps) {
  withUpgrades = true;
  pref::ComplexityInRun.Set(prefs, std::numeric_limits<int>::max());
  LoadArena();
  Frames(1);
  EXPECT_EQ(director->Complexity, 299);
  director->SpawnNewWave();
  const MoveMob& kind0 = *director->Mobs[0]->GetComponent<MoveMob>();
  // At wave 1 this is 299 + 3.
  EXPECT_EQ(kind0.Health, 302);
  upgrades->damage = 60;
  // The last wave whose boss health still fits at this difficulty and damage level: 2147418300,
  // about 65000 below the int's maximum. One wave more would add 299 * 60 * 10 = 179400.
  director->Wave = 11970;
  director->SpawnNewWave();
  EXPECT_EQ(kind0.Health, 2 * 299 * 11970);
  for (GameObject* boss : director->Bosses) {
    EXPECT_EQ(boss->GetComponent<MoveMob>()->Health, 11970 * 299 * 60 * 10 + 300) << "still exact";
  }
  // The wave number itself still fits an int, but its product with the difficulty does not.
  director->Wave = 2000000000;
  director->SpawnNewWave();
  EXPECT_EQ(kind0.Health, std::numeric_limits<int>::max());
  for (GameObject* boss : director->Bosses) {
    EXPECT_EQ(boss->GetComponent<MoveMob>()->Health, std::numeric_limits<int>::max());
  }
}

TEST_F(GameManagerTest, WithoutADifficultyEnemiesNeverAttackAndLateOnesDieAtOnce) {
  LoadArena();
  Frames(1);
  MoveMob& kind0 = *director->Mobs[0]->GetComponent<MoveMob>();
  director->SpawnNewWave();
  // With difficulty 0 the wave's share drops out, leaving the fixed 3 health and 1 damage; from
  // wave 30 there is no fixed part, so both become 0.
  EXPECT_EQ(kind0.Health, 3);
  EXPECT_EQ(kind0.Damage, 1);
  EXPECT_EQ(kind0.SpeedShoot, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(Events("wave").back()["speedShoot"].is_null()) << "JSON has no infinity";
  for (int w = 2; w <= 30; ++w) director->SpawnNewWave();
  EXPECT_EQ(kind0.Health, 0);
  EXPECT_EQ(kind0.Damage, 0);
  EXPECT_EQ(director->Bosses[2]->GetComponent<MoveMob>()->Health, 300);
  const int killsBefore = player->countKillsMobs;
  const int spawned = MobsByKind(false)[0];
  for (MoveMob* mob : engine.ActiveScene()->FindObjectsOfType<MoveMob>()) {
    // Enemies of waves 1 to 29 were made with 3 health. Removing them leaves those made with 0, so
    // the kills counted next are wave 30's.
    if (!mob->Boss && mob->Health > 0) engine.ActiveScene()->Destroy(mob->gameObject());
  }
  Frames(2);
  EXPECT_GT(player->countKillsMobs, killsBefore) << "wave 30's enemies died in their first frame";
  // The bound is generous: it counts kind 0 from all thirty waves.
  EXPECT_LE(player->countKillsMobs - killsBefore, spawned);
}

TEST_F(GameManagerTest, LongRunsCreateNoOrdinaryEnemiesFromWave65) {
  mobKinds = 2;
  pref::ComplexityInRun.Set(prefs, 1);
  LoadArena();
  Frames(1);
  // Wave 64 is the last to create an ordinary enemy: 30 - 29 = 1. At wave 65 munis reaches 30 and
  // nothing is left.
  for (int w = 1; w < 65; ++w) director->SpawnNewWave();
  EXPECT_EQ(director->MaxMob(), 2) << "never more kinds than there are";
  // Bosses carry the "Enemy" tag too, so this clears them along with the rest, and the counts
  // below belong to waves 65 to 70.
  for (GameObject* o : engine.ActiveScene()->FindGameObjectsWithTag("Enemy")) engine.ActiveScene()->Destroy(o);
  for (GameObject* o : engine.ActiveScene()->FindGameObjectsWithTag("potion")) engine.ActiveScene()->Destroy(o);
  // The frame carries out the destruction; Potions counts by tag and does not look for objects
  // marked as destroyed.
  Frames(1);
  for (int w = 65; w <= 70; ++w) director->SpawnNewWave();
  EXPECT_EQ(MobsByKind(false), (std::vector<int>{0, 0}));
  int bosses = 0;
  for (const int n : MobsByKind(true)) bosses += n;
  EXPECT_EQ(bosses, 1) << "the boss of wave 70";
  EXPECT_EQ(Potions(), 3) << "waves 66, 68, 70";
}

TEST_F(GameManagerTest, TheCountdownAndItsTexts) {
  firstDelay = 1.0f;
  LoadArena();
  // Steps of 0.25 are exact in binary, so four of them make exactly 1.0 and the comparison with
  // the delay is not blurred by rounding.
  Frames(1, 0.25);
  EXPECT_EQ(director->WaveText->text, "Wave 0");
  EXPECT_EQ(director->SecondsText->text, "1") << "0.75 rounds to 1";
  Frames(3, 0.25);
  EXPECT_EQ(director->Wave, 1) << "equal to the delay is not past it";
  EXPECT_EQ(director->SecondsText->text, "0");
  Frames(1, 0.25);
  EXPECT_EQ(director->Wave, 2);
  EXPECT_EQ(director->WaveText->text, "Wave 0") << "this frame's texts were set before the wave";
  Frames(1, 0.25);
  EXPECT_EQ(director->WaveText->text, "Wave 1");
  // Wave 1 set a period of 5, and one step later 4.75 rounds to 5.
  EXPECT_EQ(director->SecondsText->text, "5");
  Time::timeScale = 0.0f;
  // Unpaused, these 25 seconds would go well past the 5-second period.
  Frames(100, 0.25);
  EXPECT_EQ(director->Wave, 2) << "a paused run stands still";
}

TEST(GameManagerLabelTest, SecondsRoundHalvesToEvenAndShowNoNegativeZero) {
  const struct {
    float seconds;
    const char* label;
  } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {0.5f, "0"}, {-0.4f, "0"}, {12.49f, "12"}, {24.0f, "24"}};
  for (const auto& c : cases) EXPECT_EQ(GameManager::SecondsLabel(c.seconds), c.label) << c.seconds;
}

TEST_F(GameManagerTest, EnemiesAliveKeepTheStatsTheyWereMadeWith) {
  pref::ComplexityInRun.Set(prefs, 2);
  LoadArena();
  Frames(1);
  director->SpawnNewWave();
  Frames(1);
  // Wave 1 creates a single enemy, so the search can find no other.
  MoveMob* first = engine.ActiveScene()->FindObjectOfType<MoveMob>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Damage, 3);
  for (int w = 2; w <= 5; ++w) director->SpawnNewWave();
  EXPECT_EQ(first->Damage, 3);
  // At difficulty 2 damage is 2w + 1: 3 for the enemy of wave 1, and 11 on the template after wave
  // 5.
  EXPECT_EQ(director->Mobs[0]->GetComponent<MoveMob>()->Damage, 11);
}

TEST_F(GameManagerTest, TheGreenMapShowsItsFloor) {
  for (const int map : {0, 1, 2}) {
    pref::Map.Set(prefs, map);
    // Loaded again for each map, since the preference is stored before the director starts;
    // `director` then points into the new scene.
    LoadArena();
    Frames(1);
    EXPECT_EQ(director->greenGround->activeSelf(), map == 1) << map;
  }
}

TEST_F(GameManagerTest, EnemiesAndPotionsLandInsideTheArena) {
  pref::ComplexityInRun.Set(prefs, 1);
  LoadArena();
  Frames(1);
  // Twenty waves give many positions to check. No frame runs afterwards, so they are the places of
  // creation, before anything has moved.
  for (int w = 1; w <= 20; ++w) director->SpawnNewWave();
  for (MoveMob* mob : engine.ActiveScene()->FindObjectsOfType<MoveMob>()) {
    const Vector3 at = mob->transform().position();
    if (mob->Boss) {
      EXPECT_EQ(at, Vector3(0, 1, 0));
      continue;
    }
    EXPECT_GE(at.x, -18.0f);
    EXPECT_LE(at.x, 18.0f);
    EXPECT_GE(at.y, -15.0f);
    EXPECT_LE(at.y, 14.0f);
  }
  for (GameObject* potion : engine.ActiveScene()->FindGameObjectsWithTag("potion")) {
    // Potions keep to a smaller area than the enemies, 16 by 13 from the centre.
    EXPECT_LE(std::abs(potion->transform.position().x), 16.0f);
    EXPECT_LE(std::abs(potion->transform.position().y), 13.0f);
  }
}

}  // namespace
}  // namespace gelbound
