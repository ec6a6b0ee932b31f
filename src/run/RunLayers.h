#pragma once

namespace gelbound {

class PhysicsWorld2D;

// Who touches whom in the arena and the dungeon. The objects' layers:
//   the player              PhysicsLayer::Player (8), InvulnerablePlayer (15) after a continue
//   enemies                 Enemy
//   player shots ("Magic")  PlayerProjectile: enemies and walls only
//   acid ("Kislota") and the shots that turn into enemies
//                           EnemyProjectile: the player on 8 (never 15), walls, special attacks
//   special attacks ("MA_death")
//                           SpecialAttack: enemies and acid only
//   experience and potions  Pickup: the player only (on either of its layers)
//   walls ("Ground")        Wall
//   altar areas             Area: the player only
// Every other pair of these layers is kept apart, so a crowd of shots costs
// no contacts with anything it cannot hit.
void ApplyRunLayers(PhysicsWorld2D& world);

}  // namespace gelbound
