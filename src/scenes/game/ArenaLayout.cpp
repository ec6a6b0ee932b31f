/*
 * Lays out the ground of a run from one rectangle, the spawn bounds plus a margin. Floors, outer
 * walls and the navigation area are worked out from its min and max and so follow a change of
 * those bounds, while the inner blocks stand at fixed points. A floor is pictures alone; a wall is
 * one collider on a parent object with its stones as child pictures. BuildArenaLayout sets the
 * collision layers, makes the objects, and returns the two floors so that the caller can switch
 * between them.
 */
#include "scenes/game/ArenaLayout.h"

#include <cmath>
#include <string>

#include "arena/ArenaLayers.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/ui/SpriteRenderer.h"

namespace gelbound {

namespace {

constexpr float kFloorTile = 4.0f;
constexpr float kWallThickness = 1.0f;

void Tile(Scene& scene, GameObject* parent, const std::string& sprite, Vector2 at, Vector2 size, int layer, int order) {
  GameObject* tile = scene.CreateObject("Tile", parent);
  tile->transform.localPosition = at;
  auto* picture = tile->AddComponent<SpriteRenderer>();
  picture->sprite = sprite;
  picture->size = size;
  picture->sortingLayer = layer;
  picture->sortingOrder = order;
}

}  // namespace

SpriteRenderer* AddPicture(GameObject* object, const std::string& sprite, float size, int layer, int order) {
  auto* picture = object->AddComponent<SpriteRenderer>();
  picture->sprite = sprite;
  picture->size = {size, size};
  picture->sortingLayer = layer;
  picture->sortingOrder = order;
  return picture;
}

GameObject* AddFloor(Scene& scene, const std::string& name, const std::string& sprite, Vector2 min, Vector2 max,
                     int order) {
  GameObject* floor = scene.CreateObject(name);
  // x and y are tile centres, so taking off half a tile gives the near edge, and a tile is laid
  // while that edge is short of max. The arena's 37 by 30.5 units take 10 columns and 8 rows,
  // which reach 3 and 1.5 units past max. A rectangle with no area gives a floor object without
  // tiles.
  for (float y = min.y + kFloorTile / 2; y - kFloorTile / 2 < max.y; y += kFloorTile) {
    for (float x = min.x + kFloorTile / 2; x - kFloorTile / 2 < max.x; x += kFloorTile) {
      Tile(scene, floor, sprite, {x, y}, {kFloorTile, kFloorTile}, arena::kFloorLayer, order);
    }
  }
  return floor;
}

GameObject* AddWall(Scene& scene, const std::string& name, Vector2 centre, Vector2 size, const std::string& sprite) {
  GameObject* wall = scene.CreateObject(name);
  wall->tag = "Ground";
  wall->layer = PhysicsLayer::Wall;
  wall->transform.localPosition = centre;
  wall->AddComponent<BoxCollider2D>()->size = size;
  const bool across = size.x >= size.y;
  const float thick = across ? size.y : size.x;
  const float length = across ? size.x : size.y;
  // Picks the whole number of stones that leaves each nearest to square: a side wall of 1 by 30.5
  // gets 31 stones about 0.98 long. The lower bound of one keeps the division below from being by
  // zero; both sides of size must be above zero.
  const int stones = std::max(1, static_cast<int>(std::lround(length / thick)));
  const float step = length / stones;
  for (int i = 0; i < stones; ++i) {
    // The centre of stone i, measured from the wall's own middle: five stones of length 1 sit at
    // -2, -1, 0, 1 and 2.
    const float along = -length / 2 + step * (i + 0.5f);
    const Vector2 at = across ? Vector2{along, 0} : Vector2{0, along};
    Tile(scene, wall, sprite, at, across ? Vector2{step, thick} : Vector2{thick, step}, arena::kBodyLayer, -5);
  }
  return wall;
}

ArenaLayout BuildArenaLayout(Scene& scene) {
  auto& physics = scene.Service<PhysicsWorld2D>();
  // Goes first, so that the enemy pair switched off below has the last word.
  ApplyArenaLayers(physics);
  // The crowd keeps itself apart through the navigation agents' spacing,
  // not through Box2D: solid contacts between hundreds of packed enemies
  // were most of a busy frame (4 of 5.5 ms with 500 enemies). They still
  // push the player and are stopped by the walls.
  physics.SetLayerCollision(PhysicsLayer::Enemy, PhysicsLayer::Enemy, false);
  const Vector2 min = arena::kSpawnMin - Vector2{0.5f, 0.5f};
  const Vector2 max = arena::kSpawnMax + Vector2{0.5f, 1.0f};
  ArenaLayout layout;
  layout.floor = AddFloor(scene, "Floor", "floor/arena", min, max, 0);
  // Covers the same rectangle one order higher, so showing it is enough to draw it over the arena
  // floor.
  layout.greenGround = AddFloor(scene, "greenGround", "floor/meadow", min, max, 1);
  layout.greenGround->SetActive(false);

  const float t = kWallThickness;
  const Vector2 centre = (min + max) / 2;
  const Vector2 span = max - min;
  // Top and bottom are longer by a thickness at each end and fill the corners; the side walls span
  // only the inside.
  AddWall(scene, "WallTop", {centre.x, max.y + t / 2}, {span.x + 2 * t, t}, "wall/stone");
  AddWall(scene, "WallBottom", {centre.x, min.y - t / 2}, {span.x + 2 * t, t}, "wall/stone");
  AddWall(scene, "WallLeft", {min.x - t / 2, centre.y}, {t, span.y}, "wall/stone");
  AddWall(scene, "WallRight", {max.x + t / 2, centre.y}, {t, span.y}, "wall/stone");
  // A few blocks to dodge round, clear of the middle where the bosses land.
  const Vector2 pillars[] = {{-9, 7}, {9, 7}, {-9, -7}, {9, -7}};
  for (const Vector2 at : pillars) AddWall(scene, "Pillar", at, {2, 2}, "wall/brick");
  AddWall(scene, "LowWallLeft", {-12, 0}, {1, 5}, "wall/brick");
  AddWall(scene, "LowWallRight", {12, 0}, {1, 5}, "wall/brick");

  auto& navigation = scene.Service<NavigationWorld>();
  // Takes in the ring of outer walls as well as the ground inside them.
  navigation.SetArea(min - Vector2{t, t}, max + Vector2{t, t});
  navigation.SetCellSize(0.5f);
  return layout;
}

}  // namespace gelbound
