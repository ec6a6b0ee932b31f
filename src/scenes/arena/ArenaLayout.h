#pragma once

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;
class Scene;

// The arena's ground plan. Enemies are placed anywhere in the spawn
// rectangle, potions in a smaller one; the walls stand just outside it.
namespace arena {
inline constexpr Vector2 kSpawnMin{-18.0f, -15.0f};
inline constexpr Vector2 kSpawnMax{18.0f, 14.0f};
}  // namespace arena

struct ArenaLayout {
  GameObject* floor = nullptr;
  GameObject* greenGround = nullptr;  // the meadow floor, hidden until "Map" 1 shows it
};

// The floors, the walls and obstacles (tagged "Ground"), the navigation
// area, and who touches whom in the arena.
ArenaLayout BuildArenaLayout(Scene& scene);

}  // namespace gelbound
