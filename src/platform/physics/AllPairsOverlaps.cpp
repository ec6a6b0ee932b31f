/*
 * Tests each trigger against all solids, then against later triggers, appending a pair to `out`
 * when the layers collide and the outlines overlap. Solids are never paired together, and `out` is
 * not cleared first.
 */
#include "platform/physics/AllPairsOverlaps.h"

namespace gelbound {

void AllPairsOverlaps(std::span<const OverlapItem> triggers, std::span<const OverlapItem> solids,
                      const LayerMatrix& layers, std::vector<OverlapPair>& out) {
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const OverlapItem& t = triggers[i];
    for (const OverlapItem& s : solids) {
      if (layers.Collides(t.layer, s.layer) && ColliderShape::Overlap(t.shape, s.shape))
        out.push_back({t.slot, s.slot});
    }
    // Starting at i + 1 reports two triggers once, the earlier one first.
    for (std::size_t j = i + 1; j < triggers.size(); ++j) {
      const OverlapItem& u = triggers[j];
      if (layers.Collides(t.layer, u.layer) && ColliderShape::Overlap(t.shape, u.shape))
        out.push_back({t.slot, u.slot});
    }
  }
}

}  // namespace gelbound
