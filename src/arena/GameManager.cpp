/*
 * Runs the arena on a countdown: Update adds frame time to TimerWave and, once it passes
 * TergetWaveTimer, calls SpawnNewWave, which sets the next delay and zeroes the timer. A wave
 * rescales the enemy templates first and spawns from them afterwards, so the order inside
 * SpawnNewWave matters. Wave names the wave still to come, while maxMob and munisMobs carry the
 * enemy mix from one wave to the next.
 */
#include "arena/GameManager.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "arena/UpgradeControll.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "profile/PrefKeys.h"
#include "profile/SaturatingInt.h"
#include "profile/StoredDifficulty.h"
#include "run/MoveMob.h"
#include "run/RunObjects.h"

namespace gelbound {

namespace {

// Where enemies and potions land: the arena's open floor.
constexpr float kMobHalfWidth = 18.0f;
constexpr float kMobBottom = -15.0f;
constexpr float kMobTop = 14.0f;
constexpr float kPotionHalfWidth = 16.0f;
constexpr float kPotionHalfHeight = 13.0f;

MoveMob* MobOf(GameObject* tmpl) { return tmpl ? tmpl->GetComponent<MoveMob>() : nullptr; }

}  // namespace

void GameManager::Start() {
  PreferenceStore& prefs = Prefs();
  Complexity = StoredDifficulty::Read(prefs, pref::ComplexityInRun);
  TimerWave = 0.0f;
  NextBoss = 0;
  Wave = 1;
  if (pref::Map.Get(prefs) == 1) runkit::SetShown(greenGround, true);
  // Every copy of a template knows its kind, for the event log.
  for (std::size_t i = 0; i < Mobs.size(); ++i) {
    if (MoveMob* mob = MobOf(Mobs[i])) mob->Kind = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < Bosses.size(); ++i) {
    if (MoveMob* mob = MobOf(Bosses[i])) mob->Kind = static_cast<int>(i);
  }
  GetEngine().Summary().Set("wave", Wave - 1);
}

std::string GameManager::SecondsLabel(float seconds) {
  // nearbyint rounds in the current mode, which is to-nearest-even.
  const long long whole = static_cast<long long>(std::nearbyint(seconds));
  // The integer cast also drops the sign of a negative zero: -0.3 rounds to -0.0 and prints "0".
  // 2.5 prints "2" and 3.5 prints "4".
  return std::to_string(whole);
}

void GameManager::Update() {
  TimerWave += Time::deltaTime;
  SecondsTimer = TergetWaveTimer - TimerWave;
  if (WaveText) WaveText->text = Placed(Tr("Wave %1"), {std::to_string(Wave - 1)});
  if (SecondsText) SecondsText->text = SecondsLabel(SecondsTimer);
  if (TimerWave > TergetWaveTimer) SpawnNewWave();
}

void GameManager::RescaleMobs(int w) {
  const int c = Complexity;
  const float infinity = std::numeric_limits<float>::infinity();
  for (GameObject* tmpl : Mobs) {
    MoveMob* mob = MobOf(tmpl);
    if (!mob) continue;
    // The formulas change at wave 30. At Complexity 2, wave 29 gives 61 health, 59 damage and a
    // SpeedShoot of 1.0; wave 30 gives 120, 120 and 1.5.
    if (w <= 29) {
      mob->Health = c * w + 3;
      mob->Damage = c * w + 1;
      mob->SpeedShoot = c == 0 ? infinity : 2.0f / static_cast<float>(c);
    } else {
      // A wave counter that never stops could carry these past an int.
      mob->Health = IntInRange(2.0 * c * w);
      mob->Damage = IntInRange(2.0 * c * w);
      mob->SpeedShoot = c == 0 ? infinity : 3.0f / static_cast<float>(c);
    }
    // Altar::ScaleMobs sets this flag on the templates it scales, so the arena clears it.
    mob->isDungeon = false;
  }
}

// Boss health grows with the player's damage level: wave 10 at Complexity 2 and damage level 4
// gives 10 * 2 * 4 * 10 + 300 = 1100.
void GameManager::SpawnBoss(int w) {
  const int damageLevel = levels ? levels->damage : 1;
  for (GameObject* tmpl : Bosses) {
    if (MoveMob* boss = MobOf(tmpl)) boss->Health = IntInRange(1.0 * w * Complexity * damageLevel * 10 + 300);
  }
  runkit::Spawn(GetScene(), runkit::Entry(Bosses, NextBoss), {0.0f, 1.0f, 0.0f});
  // Picks the boss for the next boss wave, after this one has spawned: bosses 0 to 3 come at waves
  // 10, 20, 30 and 40, and later ones are random.
  if (w == 10)
    NextBoss = 1;
  else if (w == 20)
    NextBoss = 2;
  else if (w == 30)
    NextBoss = 3;
  else
    NextBoss = Random::Range(0, static_cast<int>(Bosses.size()));
}

void GameManager::SpawnNewWave() {
  const int w = Wave;
  Scene& scene = GetScene();
  nlohmann::ordered_json potion = nullptr;
  if (w % 2 == 0 && !PotionsPrefubs.empty()) {
    const int index = Random::Range(0, static_cast<int>(PotionsPrefubs.size()));
    const float x = Random::Range(-kPotionHalfWidth, kPotionHalfWidth);
    const float y = Random::Range(-kPotionHalfHeight, kPotionHalfHeight);
    runkit::Spawn(scene, PotionsPrefubs[static_cast<std::size_t>(index)], {x, y, 0.0f});
    potion = index;
  }

  StepSpawnMobs = w <= 29 ? w : 30;
  // Seconds until the next wave: 13 after wave 9, 25 after wave 10, then one more for every ten
  // waves.
  const int period = w <= 9 ? w + 4 : 24 + w / 10;
  TergetWaveTimer = static_cast<float>(period);

  RescaleMobs(w);

  std::vector<int> counts;
  // Each further kind gets five fewer. At wave 12, with three kinds in play and munisMobs at 3,
  // the counts are 9, 4 and -1; a negative count spawns nothing and is reported as 0.
  for (int i = 0; i < maxMob; ++i) counts.push_back(StepSpawnMobs - 5 * i - munisMobs);
  for (int i = 0; i < maxMob; ++i) {
    GameObject* kind = runkit::Entry(Mobs, i);
    for (int n = 0; n < counts[static_cast<std::size_t>(i)]; ++n) {
      const float x = Random::Range(-kMobHalfWidth, kMobHalfWidth);
      const float y = Random::Range(kMobBottom, kMobTop);
      runkit::Spawn(scene, kind, {x, y, 0.0f});
    }
  }
  nlohmann::ordered_json spawned = nlohmann::ordered_json::array();
  for (const int n : counts) spawned.push_back(n > 0 ? n : 0);

  // Changed only after the spawning, so a kind unlocked at wave 5 first appears at wave 6.
  if (w % 5 == 0) maxMob += 1;
  if (maxMob > static_cast<int>(Mobs.size())) maxMob = static_cast<int>(Mobs.size());
  if (w >= 6 && w % 2 == 0) munisMobs += 1;

  nlohmann::ordered_json boss = nullptr;
  if (w >= 10 && w % 10 == 0) {
    // Noted before SpawnBoss, which replaces NextBoss with the following choice.
    boss = NextBoss;
    SpawnBoss(w);
  }
  Wave = w + 1;
  TimerWave = 0.0f;

  nlohmann::ordered_json fields = {
      {"wave", w}, {"spawned", spawned}, {"potion", potion}, {"boss", boss}, {"period", period}};
  if (const MoveMob* first = MobOf(runkit::Entry(Mobs, 0))) {
    fields["health"] = first->Health;
    fields["damage"] = first->Damage;
    fields["speedShoot"] = first->SpeedShoot;
  }
  GetEngine().Events().Emit("wave", fields);
  GetEngine().Summary().Set("wave", Wave - 1);
}

void GameManager::RegisterOperations(OperationRegistry& registry) {
  registry.Class<GameManager>("GameManager").Op("SpawnNewWave", &GameManager::SpawnNewWave);
}

}  // namespace gelbound
