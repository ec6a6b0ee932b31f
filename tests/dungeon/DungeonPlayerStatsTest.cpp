#include "dungeon/DungeonPlayerStats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../arena/ArenaFixture.h"
#include "../platform/TempFolder.h"
#include "dungeon/EndDungeonControll.h"
#include "platform/ui/SpriteRenderer.h"
#include "profile/PrefKeys.h"
#include "profile/StatTable.h"

namespace gelbound {
namespace {

// The class values as the class screen hands them over, by stat id.
const char* const kClassValues[kStatCount] = {"150", "30", "10", "4", "2", "20", "2", "5", "50", "6", "27"};

class DungeonPlayerStatsTest : public testing::ArenaFixture {
 protected:
  DungeonPlayerStatsTest() {
    dungeon = true;
    withDirector = false;
  }

  void HandOver(const std::string& weapon = "#0004c1est05:15wst10:3w;") {
    for (int i = 0; i < kStatCount; ++i) pref::st(i).Set(prefs, kClassValues[i]);
    for (int slot = 0; slot < 3; ++slot) pref::eq(slot).Set(prefs, "#w;");
    pref::eq(3).Set(prefs, weapon);
  }

  void Start() {
    LoadArena([this](Scene& scene) {
      stats = playerObject->AddComponent<DungeonPlayerStats>();
      stats->FireBalls = player->Bullets;
      player->Bullets[2]->GetComponent<BulletScript>()->SpeedMove = 7.0f;
      weapon = scene.CreateObject("Weapon", playerObject)->AddComponent<SpriteRenderer>();
      weapon->sprite = "scene/weapon";
      stats->WeaponSelected = weapon;
      exit->UIitems = {"item/0", "item/1", "item/2", "item/3", "item/4"};
    });
    Frames(1);  // the scene's start
  }
  // Frames of 1/60 s until `seconds` of the run have passed.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  BulletScript& Bullet(int k) { return *player->Bullets[static_cast<std::size_t>(k)]->GetComponent<BulletScript>(); }

  DungeonPlayerStats* stats = nullptr;
  SpriteRenderer* weapon = nullptr;
};

TEST_F(DungeonPlayerStatsTest, StartTakesTheHandOverAndDeletesIt) {
  HandOver();
  Start();
  for (int i = 0; i < kStatCount; ++i) EXPECT_FALSE(pref::st(i).Exists(prefs)) << i;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(pref::eq(i).Exists(prefs)) << i;
  EXPECT_TRUE(stats->HasParams());
  EXPECT_EQ(stats->equipments[3], "#0004c1est05:15wst10:3w;");
  EXPECT_EQ(stats->Damage, 20);
  // The class's own Luck, without the weapon's 3, even once the bonuses are added.
  EXPECT_EQ(pref::Luck.Get(prefs), "27");
  Run(1.5);
  EXPECT_DOUBLE_EQ(stats->Luck, 30.0);
  EXPECT_EQ(pref::Luck.Get(prefs), "27");
}

TEST_F(DungeonPlayerStatsTest, StatsArriveAtTheFirstStepAfterOneSecond) {
  HandOver();
  Start();
  Run(0.9);
  EXPECT_FALSE(stats->Applied());
  EXPECT_NE(Bullet(0).Damage, 35);
  Run(0.3);
  ASSERT_TRUE(stats->Applied());
  // Damage 20 with a weapon of +15.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Bullet(k).Damage, 35) << k;
    EXPECT_DOUBLE_EQ(Bullet(k).CritChance, 5.0);
    EXPECT_DOUBLE_EQ(Bullet(k).CritDamage, 50.0);
    EXPECT_DOUBLE_EQ(Bullet(k).Luck, 30.0);
  }
  // The swordsman's slash keeps its own flight speed.
  EXPECT_FLOAT_EQ(Bullet(2).SpeedMove, 7.0f);
  EXPECT_FLOAT_EQ(Bullet(0).SpeedMove, 20.0f);
  EXPECT_FLOAT_EQ(Bullet(4).SpeedMove, 20.0f);
  EXPECT_EQ(player->MaxHealth, 150);
  EXPECT_EQ(player->Health, 150);
  EXPECT_EQ(player->SpeedRegen, 4);
  EXPECT_FLOAT_EQ(player->SpeedFiring, 2.0f);
  EXPECT_FLOAT_EQ(player->SpeedMove, 6.0f);
  EXPECT_DOUBLE_EQ(player->Defense, 10.0);
  // The player's own energy cap stays: the class's energy is where the bar starts.
  EXPECT_EQ(player->MaxEnergy, 20);
  EXPECT_FLOAT_EQ(healthBar->maxValue, 150.0f);
  EXPECT_FALSE(expText->gameObject()->activeSelf());
  EXPECT_EQ(weapon->sprite, "item/4");
  // Applied once: a later change to a template stays.
  Bullet(0).Damage = 1;
  Run(1.0);
  EXPECT_EQ(Bullet(0).Damage, 1);
}

TEST_F(DungeonPlayerStatsTest, WeaponPictureByTheWornId) {
  struct Case {
    const char* weapon;
    const char* picture;
  } cases[] = {
      {"#w;", "scene/weapon"},         // an empty slot leaves the scene's picture
      {"#00x1c1est05:1w;", "item/0"},  // an id that does not read shows item 0
      {"#0002c3est05:1w;", "item/2"},
  };
  for (const Case& c : cases) {
    HandOver(c.weapon);
    Start();
    Run(1.2);
    EXPECT_EQ(weapon->sprite, c.picture) << c.weapon;
  }
}

TEST_F(DungeonPlayerStatsTest, DecimalCommaAndPointReadBack) {
  HandOver("#0004c1est02:1,5wst06:0.25w;");
  pref::st(2).Set(prefs, "12,5");
  pref::st(6).Set(prefs, "1.75");
  pref::st(9).Set(prefs, "not a number");
  pref::st(0).Set(prefs, "150,5");  // a fraction for a whole-number stat reads as 0
  Start();
  EXPECT_DOUBLE_EQ(stats->Defense, 12.5);
  EXPECT_DOUBLE_EQ(stats->SpeedFiring, 1.75);
  EXPECT_DOUBLE_EQ(stats->MovementSpeed, 0.0);
  EXPECT_EQ(stats->MaxHealth, 0);
  Run(1.2);
  EXPECT_DOUBLE_EQ(player->Defense, 14.0);
  EXPECT_FLOAT_EQ(player->SpeedFiring, 2.0f);
}

// Stat texts no class can earn would start the run dead or stuck: health,
// walking speed and attack speed then take the class's starting values
// (class 2: 120 health, speed 3, attack speed 5), each logged once; what
// reads as a playable value, equipment bonuses included, stays.
TEST_F(DungeonPlayerStatsTest, AStatThatWouldStartTheRunDeadOrStuckTakesTheClassStartingValue) {
  const struct {
    int statId;
    const char* text;
    const char* weapon;
    double played;
  } cases[] = {
      {kHealthStat, "NaN", nullptr, 120},
      {kHealthStat, "inf", nullptr, 120},
      {kHealthStat, "1e308", nullptr, 120},
      {kHealthStat, "abc", nullptr, 120},
      {kHealthStat, "-100", nullptr, 120},
      {kHealthStat, "abc", "#0004c1est00:50wst05:15w;", 50},  // the weapon's 50 health
      {kHealthStat, "1", nullptr, 1},
      {kMovementSpeedStat, "1e308", nullptr, 3},
      {kMovementSpeedStat, "-1e308", nullptr, 3},
      {kMovementSpeedStat, "0", nullptr, 3},
      {kMovementSpeedStat, "-4", nullptr, 3},
      {kMovementSpeedStat, "1000", nullptr, 1000},
      {kAttackSpeedStat, "1e300", nullptr, 5},
      {kAttackSpeedStat, "-2", nullptr, 5},
      {kAttackSpeedStat, "0,5", nullptr, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kStats[static_cast<std::size_t>(c.statId)].label) + " " + c.text);
    TempFolder folder;
    Debug::SetLogFile(folder.File("log.txt"));
    pref::SelectedClass.Set(prefs, 2);
    if (c.weapon) {
      HandOver(c.weapon);
    } else {
      HandOver();
    }
    pref::st(c.statId).Set(prefs, c.text);
    Start();
    Run(1.5);
    Debug::SetLogFile("");
    ASSERT_TRUE(stats->Applied());
    const double played = c.statId == kHealthStat          ? player->MaxHealth
                          : c.statId == kMovementSpeedStat ? player->SpeedMove
                                                           : player->SpeedFiring;
    EXPECT_FLOAT_EQ(static_cast<float>(played), static_cast<float>(c.played));
    EXPECT_GT(player->Health, 0);
    std::ifstream log(folder.File("log.txt"));
    std::stringstream text;
    text << log.rdbuf();
    const bool replaced = c.played != 1 && c.played != 1000 && c.played != 0.5 && c.played != 50;
    EXPECT_EQ(text.str().find("cannot be played") != std::string::npos, replaced) << text.str();
    EXPECT_EQ(text.str().find("cannot be played"), text.str().rfind("cannot be played")) << "logged once";
  }
}

TEST_F(DungeonPlayerStatsTest, MissingHandOverAsksForTheMenuAndLogs) {
  TempFolder folder;
  Debug::SetLogFile(folder.File("log.txt"));
  HandOver();
  pref::eq(1).Delete(prefs);
  Start();
  Debug::SetLogFile("");
  EXPECT_EQ(engine.ActiveScene()->name(), "menu");
  // What was handed over is still taken, and gone.
  EXPECT_FALSE(pref::st(5).Exists(prefs));
  EXPECT_EQ(pref::Luck.Get(prefs), "27");
  std::ifstream log(folder.File("log.txt"));
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("Не переданы статы игрока"), std::string::npos);
}

}  // namespace
}  // namespace gelbound
