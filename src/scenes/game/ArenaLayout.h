#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;
class Scene;
class SpriteRenderer;

// The arena's ground plan. Enemies are placed anywhere in the spawn
// rectangle, potions in a smaller one; the walls stand just outside it.
namespace arena {
inline constexpr Vector2 kSpawnMin{-18.0f, -15.0f};
inline constexpr Vector2 kSpawnMax{18.0f, 14.0f};
// Drawing layers of the world, back to front: what can hurt the player
// draws last, the player's own fire just beneath it.
inline constexpr int kFloorLayer = -10;
inline constexpr int kGroundLayer = 0;  // death marks, pickups, potions
inline constexpr int kBodyLayer = 1;    // enemies and the player
inline constexpr int kWidgetLayer = 2;  // health bars and pop-up numbers
inline constexpr int kShotLayer = 3;    // the player's projectiles
inline constexpr int kDangerLayer = 4;  // enemy acid and spread attacks
}  // namespace arena

struct ArenaLayout {
  GameObject* floor = nullptr;
  GameObject* greenGround = nullptr;  // the meadow floor, hidden until "Map" 1 shows it
};

// A world picture on `object`: `size` square, drawn on `layer` at `order`.
SpriteRenderer* AddPicture(GameObject* object, const std::string& sprite, float size, int layer, int order);
// A floor of square tiles covering [min, max].
GameObject* AddFloor(Scene& scene, const std::string& name, const std::string& sprite, Vector2 min, Vector2 max,
                     int order);
// A solid block tagged "Ground", drawn as a row or column of `sprite`.
GameObject* AddWall(Scene& scene, const std::string& name, Vector2 centre, Vector2 size, const std::string& sprite);

// The floors, the walls and obstacles (tagged "Ground"), the navigation
// area, and who touches whom in the arena.
ArenaLayout BuildArenaLayout(Scene& scene);

}  // namespace gelbound
