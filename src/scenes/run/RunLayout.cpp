/*
 * Lays out the fixed parts of a run's world. A floor and a wall are both a parent object with
 * picture tiles as children, placed relative to it. A wall also carries one collider for the whole
 * block, so its tiles are only drawing and their number does not change what it stops.
 */
#include "scenes/run/RunLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/ui/SpriteRenderer.h"

namespace gelbound {

namespace {

constexpr float kFloorTile = 4.0f;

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
  // Tiles are placed by their centres, and one is added while its near edge is still below `max`.
  // From 0 to 10 the centres are 2, 6 and 10, so the last tile overhangs by 2; from 0 to 8 nothing
  // overhangs.
  for (float y = min.y + kFloorTile / 2; y - kFloorTile / 2 < max.y; y += kFloorTile) {
    for (float x = min.x + kFloorTile / 2; x - kFloorTile / 2 < max.x; x += kFloorTile) {
      Tile(scene, floor, sprite, {x, y}, {kFloorTile, kFloorTile}, runkit::kFloorLayer, order);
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
  // Stones are as near to square as a whole number of them allows. A 10 by 3 wall rounds 3.33 to 3
  // stones, each 3.33 long, with centres at -3.33, 0 and 3.33, so the row ends exactly at the
  // collider's edges.
  const int stones = std::max(1, static_cast<int>(std::lround(length / thick)));
  const float step = length / stones;
  for (int i = 0; i < stones; ++i) {
    const float along = -length / 2 + step * (i + 0.5f);
    const Vector2 at = across ? Vector2{along, 0} : Vector2{0, along};
    Tile(scene, wall, sprite, at, across ? Vector2{step, thick} : Vector2{thick, step}, runkit::kBodyLayer, -5);
  }
  return wall;
}

}  // namespace gelbound
