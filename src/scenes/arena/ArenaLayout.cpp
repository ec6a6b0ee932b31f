#include "scenes/arena/ArenaLayout.h"

#include "platform/core/Scene.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "run/RunLayers.h"
#include "scenes/run/RunLayout.h"

namespace gelbound {

namespace {

constexpr float kWallThickness = 1.0f;

}  // namespace

ArenaLayout BuildArenaLayout(Scene& scene) {
  auto& physics = scene.Service<PhysicsWorld2D>();
  ApplyRunLayers(physics);
  // The crowd keeps itself apart through the navigation agents' spacing,
  // not through Box2D: solid contacts between hundreds of packed enemies
  // were most of a busy frame (4 of 5.5 ms with 500 enemies). They still
  // push the player and are stopped by the walls.
  physics.SetLayerCollision(PhysicsLayer::Enemy, PhysicsLayer::Enemy, false);
  const Vector2 min = arena::kSpawnMin - Vector2{0.5f, 0.5f};
  const Vector2 max = arena::kSpawnMax + Vector2{0.5f, 1.0f};
  ArenaLayout layout;
  layout.floor = AddFloor(scene, "Floor", "floor/arena", min, max, 0);
  layout.greenGround = AddFloor(scene, "greenGround", "floor/meadow", min, max, 1);
  layout.greenGround->SetActive(false);

  const float t = kWallThickness;
  const Vector2 centre = (min + max) / 2;
  const Vector2 span = max - min;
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
  navigation.SetArea(min - Vector2{t, t}, max + Vector2{t, t});
  navigation.SetCellSize(0.5f);
  return layout;
}

}  // namespace gelbound
