#pragma once

#include <span>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/OverlapItem.h"

namespace gelbound {

// Every trigger against every solid and every later trigger: the plain
// reference the trigger grid must agree with, and the cost it saves.
void AllPairsOverlaps(std::span<const OverlapItem> triggers, std::span<const OverlapItem> solids,
                      const LayerMatrix& layers, std::vector<OverlapPair>& out);

}  // namespace gelbound
