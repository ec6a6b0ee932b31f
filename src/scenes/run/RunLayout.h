#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;
class Scene;
class SpriteRenderer;

namespace runkit {
// Drawing layers of the world, back to front: what can hurt the player
// draws last; the player just beneath it, over every enemy and effect, so
// it never drowns in a crowd.
inline constexpr int kFloorLayer = -10;
inline constexpr int kGroundLayer = 0;  // death marks, pickups, potions
inline constexpr int kBodyLayer = 1;    // enemies
inline constexpr int kWidgetLayer = 2;  // health bars and pop-up numbers
inline constexpr int kShotLayer = 3;    // the player's projectiles and their hits
inline constexpr int kPlayerLayer = 4;  // the player, its ring and the numbers of its hurts
inline constexpr int kDangerLayer = 5;  // enemy acid and spread attacks
}  // namespace runkit

// A world picture on `object`: `size` square, drawn on `layer` at `order`.
SpriteRenderer* AddPicture(GameObject* object, const std::string& sprite, float size, int layer, int order);
// A floor of square tiles covering [min, max].
GameObject* AddFloor(Scene& scene, const std::string& name, const std::string& sprite, Vector2 min, Vector2 max,
                     int order);
// A solid block tagged "Ground", drawn as a row or column of `sprite`.
GameObject* AddWall(Scene& scene, const std::string& name, Vector2 centre, Vector2 size, const std::string& sprite);

}  // namespace gelbound
