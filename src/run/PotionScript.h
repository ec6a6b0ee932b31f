#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace gelbound {

// A potion lying in the arena (tag "potion"): the player picks it up by
// touching it and drinks it later (MovePlayer.PotionUse).
// Scene sets: ID; a solid collider on Pickup that the player's body meets.
class PotionScript : public ComponentOf<PotionScript> {
 public:
  std::uint8_t ID = 0;  // 0 health, 1 energy, 2 experience
};

}  // namespace gelbound
