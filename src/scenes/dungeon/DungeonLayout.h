#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace gelbound {

class Altar;
class GameObject;
class Scene;

// The dungeon's ground plan: rooms in a row from west to east joined by
// corridors; the start room, the altar rooms, and the exit room.
struct DungeonRoom {
  Vector2 centre;
  Vector2 size;
};

// One altar room as the scene sets it up: how hard it is, how many enemies
// it releases, whether a boss comes.
struct AltarRoom {
  DungeonRoom room;
  int dif = 1;
  int maxCountSpawn = 10;
  bool hasBoss = false;
};

namespace dungeon {
inline constexpr float kCorridorWidth = 4.0f;
inline constexpr float kWallThickness = 1.0f;
inline constexpr DungeonRoom kStartRoom{{0, 0}, {14, 10}};
const std::vector<AltarRoom>& AltarRooms();
inline constexpr DungeonRoom kExitRoom{{132, 0}, {14, 10}};
// The one room of the test scene.
inline constexpr DungeonRoom kTestRoom{{0, 0}, {22, 14}};
}  // namespace dungeon

// Floors, walls with their corridor gaps, and the navigation area over all
// `rooms` (west to east; each opens towards its neighbours).
void BuildDungeonRooms(Scene& scene, const std::vector<DungeonRoom>& rooms);
// A door in the west (`east` false) or east wall of `room`: a wall tagged
// "Ground" filling the corridor's mouth.
GameObject* AddDoor(Scene& scene, const std::string& name, const DungeonRoom& room, bool east);

}  // namespace gelbound
