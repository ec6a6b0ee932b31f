#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

// The test room's spawner: it scales its enemy templates as an altar of
// difficulty 15 at dungeon level Dungeon would, then releases each template
// once, in order, one every 10 seconds, at its spawn point.
// The scene sets: Dungeon, Mobs (templates carrying MoveMob), SpawnPointsMobs.
class DebugSpawner : public ComponentOf<DebugSpawner> {
 public:
  static constexpr int kTestDifficulty = 15;
  static constexpr float kReleaseEvery = 10.0f;

  int Dungeon = 2;
  int Dif = 3;
  float Timer = 0.0f;
  int num = 0;
  std::vector<GameObject*> Mobs;
  Vector3 SpawnPointsMobs;

  void Start() override;
  void Update() override;
};

}  // namespace gelbound
