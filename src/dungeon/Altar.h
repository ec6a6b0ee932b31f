#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Collider2D;

// A dungeon room's guard: when the player steps into its trigger area it
// scales the shared enemy templates to the dungeon level and its own
// difficulty, closes the way back (doors[0]) and releases enemies at its
// spawn points every 1.5 seconds (and a frame), plus one boss after 30
// seconds if it has one. After its last enemy it opens the way on
// (doors[1]) and drops three potion bottles by SpawnBottle. An encounter
// still running after 120 seconds goes back to waiting.
// The scene sets: Dif, MaxCountSpawn, isHasBoss, Mobs, Bosses (templates
// carrying MoveMob), SpawnPointsMobs, SpawnPointBoss, effect, doors, bottls,
// SpawnBottle, and a trigger collider on the altar's object.
class Altar : public ComponentOf<Altar> {
 public:
  static constexpr float kReleaseEvery = 1.5f;
  static constexpr float kBossAfter = 30.0f;
  static constexpr float kResetAfter = 120.0f;
  static constexpr int kBottles = 3;
  static constexpr float kBottleSpread = 2.0f;

  int Dungeon = 1;
  int Dif = 1;
  float Timer = 0.0f;
  bool isActive = false;
  int MaxCountSpawn = 10;
  bool isHasBoss = false;
  std::vector<GameObject*> Mobs;
  std::vector<GameObject*> Bosses;
  std::vector<Vector3> SpawnPointsMobs;
  Vector3 SpawnPointBoss;
  ObjectRef effect;
  std::vector<ObjectRef> doors;
  bool isSpawnBottles = false;
  std::vector<GameObject*> bottls;
  Vector3 SpawnBottle;

  void VisitRefs(RefVisitor& visit) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // The scaling of an encounter at dungeon level `dungeon` and difficulty
  // `dif`: enemies get D × F × 5 health, D × F × 3 damage, 3 / D seconds
  // between attacks and count for the dungeon's drops; bosses D × F × 30 health.
  static void ScaleMobs(const std::vector<GameObject*>& mobs, int dungeon, int dif);
  static void ScaleBosses(const std::vector<GameObject*>& bosses, int dungeon, int dif);

  // Read-outs for the HUD, the bot and tests.
  bool IsEnded() const { return isEndAltar; }
  bool BossReleased() const { return isSpawnBoss; }
  int Released() const { return count; }
  const std::vector<ObjectRef>& SpawnedEnemys() const { return spawnedEnemys; }

 private:
  void StartEncounter();
  void AfterEncounter();
  void ResetToWaiting();
  void ReleaseTick();
  void ReleaseMob();
  void ReleaseBoss();
  void SetTriggerEnabled(bool enabled);

  std::vector<ObjectRef> spawnedEnemys;
  int count = 0;
  bool isSpawnBoss = false;
  bool isEndAltar = false;
  float timerSpawnMob = 0.0f;
};

}  // namespace gelbound
