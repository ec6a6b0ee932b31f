/*
 * Sets the run's collision matrix in two passes, first clearing each pairing of the listed layers
 * and then enabling the few that may touch.
 */
#include "run/RunLayers.h"

#include <utility>

#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

void ApplyRunLayers(PhysicsWorld2D& world) {
  using L = PhysicsLayer;
  const int layers[] = {L::Player, L::Enemy, L::PlayerProjectile,   L::EnemyProjectile, L::Pickup,
                        L::Wall,   L::Area,  L::InvulnerablePlayer, L::SpecialAttack};
  // The clearing has to come first, or it would wipe the pairs enabled below; a layer missing from
  // the list is not cleared.
  for (const int a : layers) {
    for (const int b : layers) world.SetLayerCollision(a, b, false);
  }
  // A pair left out stays off: InvulnerablePlayer with EnemyProjectile is absent, so acid passes
  // through the player after a continue.
  const std::pair<int, int> touching[] = {
      {L::Player, L::Enemy},
      {L::InvulnerablePlayer, L::Enemy},
      {L::Player, L::Wall},
      {L::InvulnerablePlayer, L::Wall},
      {L::Enemy, L::Enemy},
      {L::Enemy, L::Wall},
      {L::PlayerProjectile, L::Enemy},
      {L::PlayerProjectile, L::Wall},
      {L::EnemyProjectile, L::Player},
      {L::EnemyProjectile, L::Wall},
      {L::EnemyProjectile, L::SpecialAttack},
      {L::SpecialAttack, L::Enemy},
      {L::Pickup, L::Player},
      {L::Pickup, L::InvulnerablePlayer},
      {L::Area, L::Player},
      {L::Area, L::InvulnerablePlayer},
  };
  for (const auto& [a, b] : touching) world.SetLayerCollision(a, b, true);
}

}  // namespace gelbound
