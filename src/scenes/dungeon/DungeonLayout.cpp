/*
 * Turns a west-to-east list of rooms into floors, walls and corridors, then sets one navigation
 * area round them all. Walls stand outside a room's floor, so a room's size is its full walkable
 * space. A doorway, its corridor and the door that can fill it share kCorridorWidth and
 * kWallThickness, which is what makes them fit without gaps.
 */
#include "scenes/dungeon/DungeonLayout.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "run/RunLayers.h"
#include "scenes/run/RunLayout.h"

namespace gelbound {

namespace dungeon {

// Built on the first call and shared afterwards, so the returned reference stays valid. Neighbours
// need space between them for two walls and a corridor.
const std::vector<AltarRoom>& AltarRooms() {
  // Each room harder than the last; the widest one ends with a boss, which
  // needs about 20 enemies to keep the encounter running past 30 seconds.
  static const std::vector<AltarRoom> rooms = {
      {{{26, 0}, {18, 12}}, 1, 6, false},
      {{{52, 0}, {18, 12}}, 1, 8, false},
      {{{78, 0}, {18, 12}}, 2, 8, false},
      {{{106, 0}, {22, 14}}, 1, 20, true},
  };
  return rooms;
}

}  // namespace dungeon

namespace {

using dungeon::kCorridorWidth;
using dungeon::kWallThickness;

// A west or east wall of a room, with a gap for a corridor when `open`.
void SideWall(Scene& scene, const DungeonRoom& room, float x, bool open) {
  const float half = room.size.y / 2;
  const float t = kWallThickness;
  if (!open) {
    AddWall(scene, "WallSide", {x, room.centre.y}, {t, room.size.y + 2 * t}, "wall/stone");
    return;
  }
  // Each piece runs from the gap to the outer corner. For a room 12 high it is 6 - 2 + 1 = 5 long,
  // covering 2 to 7 from the centre line.
  const float piece = half - kCorridorWidth / 2 + t;
  AddWall(scene, "WallSide", {x, room.centre.y + kCorridorWidth / 2 + piece / 2}, {t, piece}, "wall/stone");
  AddWall(scene, "WallSide", {x, room.centre.y - kCorridorWidth / 2 - piece / 2}, {t, piece}, "wall/stone");
}

}  // namespace

GameObject* AddDoor(Scene& scene, const std::string& name, const DungeonRoom& room, bool east) {
  // The centre line of the side wall: for the room at x = 26, 18 wide, the east door stands at 26
  // + 9 + 0.5 = 35.5.
  const float x = room.centre.x + (east ? 1.0f : -1.0f) * (room.size.x / 2 + kWallThickness / 2);
  return AddWall(scene, name, {x, room.centre.y}, {kWallThickness, kCorridorWidth}, "door");
}

void BuildDungeonRooms(Scene& scene, const std::vector<DungeonRoom>& rooms) {
  ApplyRunLayers(scene.Service<PhysicsWorld2D>());
  const float t = kWallThickness;
  // Starts inside out so that the first room sets both corners; the list must hold at least one
  // room.
  Vector2 lo{1e9f, 1e9f};
  Vector2 hi{-1e9f, -1e9f};
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const DungeonRoom& room = rooms[i];
    const Vector2 half = room.size / 2;
    AddFloor(scene, "Floor", "floor/dungeon", room.centre - half, room.centre + half, 0);
    AddWall(scene, "WallTop", {room.centre.x, room.centre.y + half.y + t / 2}, {room.size.x + 2 * t, t}, "wall/stone");
    AddWall(scene, "WallBottom", {room.centre.x, room.centre.y - half.y - t / 2}, {room.size.x + 2 * t, t},
            "wall/stone");
    // The first room has no gap to the west and the last none to the east, which closes off both
    // ends.
    SideWall(scene, room, room.centre.x - half.x - t / 2, i > 0);
    SideWall(scene, room, room.centre.x + half.x + t / 2, i + 1 < rooms.size());
    lo = {std::min(lo.x, room.centre.x - half.x), std::min(lo.y, room.centre.y - half.y)};
    hi = {std::max(hi.x, room.centre.x + half.x), std::max(hi.y, room.centre.y + half.y)};
    if (i + 1 == rooms.size()) continue;
    // The corridor east to the next room.
    const DungeonRoom& next = rooms[i + 1];
    // Between the outer faces of the two side walls: from the start room, 0 + 7 + 1 = 8 to 26 - 9
    // - 1 = 16. The floor reaches one wall thickness further each way, to run under both gaps.
    const float from = room.centre.x + half.x + t;
    const float to = next.centre.x - next.size.x / 2 - t;
    // The corridor is straight and takes this room's height, so neighbouring rooms must share the
    // same centre y.
    const float y = room.centre.y;
    AddFloor(scene, "Corridor", "floor/stone", {from - t, y - kCorridorWidth / 2}, {to + t, y + kCorridorWidth / 2}, 0);
    AddWall(scene, "CorridorTop", {(from + to) / 2, y + kCorridorWidth / 2 + t / 2}, {to - from, t}, "wall/brick");
    AddWall(scene, "CorridorBottom", {(from + to) / 2, y - kCorridorWidth / 2 - t / 2}, {to - from, t}, "wall/brick");
  }
  auto& navigation = scene.Service<NavigationWorld>();
  // The margin of two thicknesses takes in the outer walls and one more unit beyond them.
  navigation.SetArea(lo - Vector2{2 * t, 2 * t}, hi + Vector2{2 * t, 2 * t});
  navigation.SetCellSize(0.5f);
}

}  // namespace gelbound
