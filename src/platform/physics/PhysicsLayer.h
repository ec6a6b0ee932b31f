#pragma once

#include <string_view>

namespace gelbound {

// The object layers the game gives names to. The player is on Player while
// it can be hurt and on InvulnerablePlayer while it cannot; the scene's
// layer matrix keeps enemy projectiles off the second.
struct PhysicsLayer {
  static constexpr int Default = 0;
  static constexpr int Player = 8;
  static constexpr int Enemy = 9;
  static constexpr int PlayerProjectile = 10;
  static constexpr int EnemyProjectile = 11;
  static constexpr int Pickup = 12;
  static constexpr int Wall = 13;
  static constexpr int Area = 14;
  static constexpr int InvulnerablePlayer = 15;
  static constexpr int SpecialAttack = 16;  // the player's special attacks

  // The name shown beside a collider in the debug overlay; "" for an unnamed layer.
  static std::string_view Name(int layer);
};

}  // namespace gelbound
