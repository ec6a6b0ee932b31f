/*
 * Maps a layer number to its name through a switch; the returned view points at a string literal,
 * so it stays valid for the whole run.
 */
#include "platform/physics/PhysicsLayer.h"

namespace gelbound {

std::string_view PhysicsLayer::Name(int layer) {
  switch (layer) {
    case Default: return "Default";
    case Player: return "Player";
    case Enemy: return "Enemy";
    case PlayerProjectile: return "PlayerProjectile";
    case EnemyProjectile: return "EnemyProjectile";
    case Pickup: return "Pickup";
    case Wall: return "Wall";
    case Area: return "Area";
    case InvulnerablePlayer: return "InvulnerablePlayer";
    case SpecialAttack: return "SpecialAttack";
    default: return "";
  }
}

}  // namespace gelbound
