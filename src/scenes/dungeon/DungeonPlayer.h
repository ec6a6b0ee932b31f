#pragma once

#include "platform/core/Vector.h"
#include "scenes/run/RunPlayer.h"

namespace gelbound {

class DungeonPlayerStats;
class Scene;

struct DungeonPlayer {
  RunPlayer run;
  DungeonPlayerStats* stats = nullptr;
};

// The dungeon's player: looks and hurt looks by class, the class's shot
// (a mage's bolt, an archer's arrow, the swordsman's short slash with its
// swing, for `selectedClass` 2), the class's special attack, the worn weapon
// on the aim pivot, and DungeonPlayerStats to bring in the class's stats.
DungeonPlayer BuildDungeonPlayer(Scene& scene, Vector3 start, int selectedClass);

}  // namespace gelbound
