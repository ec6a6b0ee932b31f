#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Text;
class UpgradeControll;

// The arena's wave director, on the object named "GameController": counts
// the waves down, and at each one rescales the enemy templates to the wave
// and the difficulty, scatters the wave's enemies over the arena, drops a
// potion every second wave and brings a boss every tenth.
// The scene sets: TergetWaveTimer (the delay before wave 1), Mobs (enemy
// templates with MoveMob, kind 0 the most numerous), Bosses (at least four,
// MoveMob with Boss), PotionsPrefubs (at least one), WaveText, SecondsText,
// greenGround, levels (the player's UpgradeControll).
class GameManager : public ComponentOf<GameManager> {
 public:
  int Wave = 1;
  float TergetWaveTimer = 5.0f;
  std::vector<GameObject*> Mobs;
  std::vector<GameObject*> Bosses;
  std::vector<GameObject*> PotionsPrefubs;
  float SecondsTimer = 0.0f;
  Ref<Text> WaveText;
  Ref<Text> SecondsText;
  int StepSpawnMobs = 0;
  float TimerWave = 0.0f;
  int NextBoss = 0;
  int Complexity = 0;
  ObjectRef greenGround;
  Ref<UpgradeControll> levels;

  void VisitRefs(RefVisitor& visit) override { visit(WaveText, SecondsText, greenGround, levels); }
  void Start() override;
  void Update() override;

  void SpawnNewWave();

  // How many enemy kinds are in play, and what every spawn count loses.
  int MaxMob() const { return maxMob; }
  int MunisMobs() const { return munisMobs; }

  // The seconds text: halves round to the even neighbour, and a value just
  // below zero reads "0".
  static std::string SecondsLabel(float seconds);

  static void RegisterOperations(OperationRegistry& registry);

 private:
  void RescaleMobs(int w);
  void SpawnBoss(int w);

  int maxMob = 1;
  int munisMobs = 0;
};

}  // namespace gelbound
