#pragma once

namespace gelbound {

// What a hit of `incoming` damage takes from the player: halved (whole
// numbers) with buff 1, then `defense` percent of it absorbed, the absorbed
// part truncated toward zero; never below 0. Melee and acid hits alike.
int PlayerDamage(int incoming, int bufID, double defense);

}  // namespace gelbound
