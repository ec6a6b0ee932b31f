/*
 * Scales its templates once through Altar::ScaleMobs, then walks num through the list, spawning
 * one template each time Timer fills.
 */
#include "dungeon/DebugSpawner.h"

#include <nlohmann/json.hpp>

#include "dungeon/Altar.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "run/MoveMob.h"
#include "run/RunObjects.h"

namespace gelbound {

void DebugSpawner::Start() {
  Dif = kTestDifficulty;
  // At the default Dungeon of 2 this gives 150 health and 90 damage.
  Altar::ScaleMobs(Mobs, Dungeon, Dif);
}

void DebugSpawner::Update() {
  if (Timer < kReleaseEvery) Timer += Time::deltaTime;
  // After the last template num equals the list's size, so nothing more spawns.
  if (Timer < kReleaseEvery || num >= static_cast<int>(Mobs.size())) return;
  GameObject* enemy = runkit::Spawn(GetScene(), Mobs[static_cast<std::size_t>(num)], SpawnPointsMobs);
  if (MoveMob* mob = enemy ? enemy->GetComponent<MoveMob>() : nullptr) mob->Kind = num;
  GetEngine().Events().Emit("release", {{"altar", gameObject()->name}, {"kind", num}, {"point", 0}});
  Timer = 0.0f;
  num += 1;
}

}  // namespace gelbound
