/*
 * Runs one room's encounter as a small state machine on isActive and isEndAltar: waiting,
 * releasing, ended. The trigger starts it, and Update then drives the releases until MaxCountSpawn
 * is reached or the time limit returns it to waiting. The end depends on how many enemies were
 * released, not on how many were killed. Spawned enemies take their strength from the templates,
 * so scaling comes before the first release.
 */
#include "dungeon/Altar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "dungeon/DungeonLevel.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "run/MoveMob.h"
#include "run/RunObjects.h"

namespace gelbound {

namespace {

MoveMob* MobOf(GameObject* object) { return object ? object->GetComponent<MoveMob>() : nullptr; }

}  // namespace

void Altar::VisitRefs(RefVisitor& visit) { visit(effect, doors, spawnedEnemys); }

// Changes the templates themselves. Dungeon 2 with difficulty 3 gives 30 health, 18 damage and a
// SpeedShoot of 1.5; dungeon is a divisor, so it must be at least 1.
void Altar::ScaleMobs(const std::vector<GameObject*>& mobs, int dungeon, int dif) {
  for (GameObject* object : mobs) {
    if (MoveMob* mob = MobOf(object)) {
      mob->Health = dungeon * dif * 5;
      mob->Damage = dungeon * dif * 3;
      mob->SpeedShoot = 3.0f / static_cast<float>(dungeon);
      mob->isDungeon = true;
    }
  }
}

void Altar::ScaleBosses(const std::vector<GameObject*>& bosses, int dungeon, int dif) {
  for (GameObject* object : bosses) {
    if (MoveMob* mob = MobOf(object)) mob->Health = dungeon * dif * 30;
  }
}

void Altar::Start() {
  runkit::SetShown(effect, false);
  Dungeon = HandedDungeonLevel(Prefs(), "Altar " + gameObject()->name);
}

void Altar::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject()->CompareTag("Player") || isActive || isEndAltar) return;
  StartEncounter();
}

void Altar::SetTriggerEnabled(bool enabled) {
  for (Collider2D* area : gameObject()->GetComponents<Collider2D>()) {
    // Touches trigger colliders only, so a solid collider on the same object keeps its state.
    if (area->isTrigger) area->SetEnabled(enabled);
  }
}

void Altar::StartEncounter() {
  // Scaled at each start rather than once in Start, because altars with another Dif may have
  // written to the same templates since.
  ScaleMobs(Mobs, Dungeon, Dif);
  ScaleBosses(Bosses, Dungeon, Dif);
  isActive = true;
  SetTriggerEnabled(false);
  runkit::SetShown(runkit::Entry(doors, 0), true);
  const MoveMob* sample = Mobs.empty() ? nullptr : MobOf(Mobs.front());
  const MoveMob* boss = Bosses.empty() ? nullptr : MobOf(Bosses.front());
  GetEngine().Events().Emit("altarStart", {{"altar", gameObject()->name},
                                           {"dungeon", Dungeon},
                                           {"dif", Dif},
                                           {"health", sample ? sample->Health : 0},
                                           {"damage", sample ? sample->Damage : 0},
                                           {"speedShoot", sample ? sample->SpeedShoot : 0.0f},
                                           {"bossHealth", boss ? boss->Health : 0}});
}

// Update calls this every frame once the altar has ended; isSpawnBottles keeps the bottles to a
// single drop.
void Altar::AfterEncounter() {
  runkit::SetShown(runkit::Entry(doors, 1), false);
  runkit::SetShown(effect, false);
  if (isSpawnBottles) return;
  for (int i = 0; i < kBottles; ++i) {
    GameObject* bottle =
        bottls.empty() ? nullptr : bottls[static_cast<std::size_t>(Random::Range(0, static_cast<int>(bottls.size())))];
    const float dx = Random::Range(-kBottleSpread, kBottleSpread);
    const float dy = Random::Range(-kBottleSpread, kBottleSpread);
    runkit::Spawn(GetScene(), bottle, SpawnBottle + Vector3{dx, dy, 0.0f});
  }
  isSpawnBottles = true;
  GetEngine().Events().Emit("bottles", {{"altar", gameObject()->name}, {"count", kBottles}});
}

// Lets the player trigger the encounter again with a full count of enemies. isSpawnBoss keeps its
// value, so a boss already released does not come twice.
void Altar::ResetToWaiting() {
  isActive = false;
  isEndAltar = false;
  Timer = 0.0f;
  runkit::SetShown(effect, false);
  SetTriggerEnabled(true);
  count = 0;
  spawnedEnemys.clear();
  GetEngine().Events().Emit("altarReset", {{"altar", gameObject()->name}});
}

void Altar::ReleaseMob() {
  // Stronger altars draw from more kinds: dungeon 1 with difficulty 2 picks among the first three
  // templates, or fewer if Mobs is shorter.
  const int kinds = std::min(static_cast<int>(Mobs.size()), Dungeon + Dif);
  const int k = Random::Range(0, kinds);
  const int point = Random::Range(0, static_cast<int>(SpawnPointsMobs.size()));
  const Vector3 at =
      SpawnPointsMobs.empty() ? transform().position() : SpawnPointsMobs[static_cast<std::size_t>(point)];
  GameObject* enemy = runkit::Spawn(GetScene(), runkit::Entry(Mobs, k), at);
  if (MoveMob* mob = MobOf(enemy)) mob->Kind = k;
  spawnedEnemys.emplace_back(enemy);
  count += 1;
  GetEngine().Events().Emit("release",
                            {{"altar", gameObject()->name}, {"kind", k}, {"point", point}, {"count", count}});
}

void Altar::ReleaseBoss() {
  const int k = Random::Range(0, static_cast<int>(Bosses.size()));
  GameObject* boss = runkit::Spawn(GetScene(), runkit::Entry(Bosses, k), SpawnPointBoss);
  if (MoveMob* mob = MobOf(boss)) mob->Kind = k;
  isSpawnBoss = true;
  GetEngine().Events().Emit("boss", {{"altar", gameObject()->name}, {"kind", k}});
}

void Altar::ReleaseTick() {
  // The frame that reaches 1.5 seconds only adds time; the release comes on the next one. One more
  // interval passes after the last enemy, so 10 enemies end the encounter after about 16.5
  // seconds, before the boss's 30, while 25 take about 39.
  if (timerSpawnMob < kReleaseEvery) {
    timerSpawnMob += Time::deltaTime;
    return;
  }
  timerSpawnMob = 0.0f;
  if (count < MaxCountSpawn) {
    ReleaseMob();
    return;
  }
  isActive = false;
  // Update still tests Timer for the boss in this same frame, so zeroing it keeps a boss from
  // appearing as the encounter ends.
  Timer = 0.0f;
  isEndAltar = true;
  GetEngine().Events().Emit("altarEnd", {{"altar", gameObject()->name}, {"released", count}});
}

void Altar::Update() {
  if (isEndAltar) {
    AfterEncounter();
    return;
  }
  if (!isActive) return;
  if (Timer < kResetAfter) {
    Timer += Time::deltaTime;
  } else {
    ResetToWaiting();
    return;
  }
  ReleaseTick();
  runkit::SetShown(effect, false);
  SetTriggerEnabled(false);
  if (Timer > kBossAfter && isHasBoss && !isSpawnBoss && !Bosses.empty()) ReleaseBoss();
}

}  // namespace gelbound
