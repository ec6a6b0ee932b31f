/*
 * Pairs triggers with the solids and other triggers they overlap. Solids go into one grid and
 * triggers into per-layer lists, some of which get a grid; then each trigger queries these, and
 * layer masks rule out pairs before the exact shape test. A grid answers with indexes into the
 * boxes it was built from, so each list must keep the order of its grid's boxes.
 */
#include "platform/physics/TriggerGrid.h"

#include <bit>

namespace gelbound {

namespace {

// An invalid layer gets no bit, so a solid on it passes no mask, and the shift stays in range.
std::uint32_t LayerBit(int layer) { return LayerMatrix::IsValidLayer(layer) ? std::uint32_t{1} << layer : 0u; }

}  // namespace

void TriggerGrid::FindOverlaps(std::span<const OverlapItem> triggers, std::span<const OverlapItem> solids,
                               const LayerMatrix& layers, std::vector<OverlapPair>& out) {
  boxes_.clear();
  solidLayerBits_.clear();
  for (const OverlapItem& s : solids) {
    boxes_.push_back(s.shape.bounds());
    solidLayerBits_.push_back(LayerBit(s.layer));
  }
  solidGrid_.Build(boxes_, cellSize_);

  std::uint32_t present = 0;
  for (auto& list : byLayer_) list.clear();
  rankInLayer_.resize(triggers.size());
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const int layer = triggers[i].layer;
    if (!LayerMatrix::IsValidLayer(layer)) continue;
    auto& list = byLayer_[static_cast<std::size_t>(layer)];
    rankInLayer_[i] = static_cast<std::uint32_t>(list.size());
    list.push_back(static_cast<std::uint32_t>(i));
    present |= LayerBit(layer);
  }
  // A layer's trigger grid is needed when it touches a trigger layer at or below it.
  std::uint32_t gridded = 0;
  for (std::uint32_t rest = present; rest; rest &= rest - 1) {
    const int m = std::countr_zero(rest);
    // For m = 3, (2 << 3) - 1 = 15 keeps layers 0 to 3. Higher layers don't count, since their
    // triggers never query downward.
    const std::uint32_t atOrBelow = present & (m == 31 ? ~0u : (std::uint32_t{2} << m) - 1u);
    if ((layers.Mask(m) & atOrBelow) == 0) continue;
    gridded |= LayerBit(m);
    boxes_.clear();
    for (std::uint32_t t : byLayer_[static_cast<std::size_t>(m)]) boxes_.push_back(triggers[t].shape.bounds());
    triggerGrids_[static_cast<std::size_t>(m)].Build(boxes_, cellSize_);
  }

  for (std::size_t i = 0; i < triggers.size(); ++i) {
    const OverlapItem& t = triggers[i];
    const std::uint32_t mask = layers.Mask(t.layer);
    if (mask == 0) continue;
    const Aabb& box = t.shape.bounds();
    solidGrid_.Query(box, [&](std::uint32_t j) {
      if ((solidLayerBits_[j] & mask) && ColliderShape::Overlap(t.shape, solids[j].shape)) {
        out.push_back({t.slot, solids[j].slot});
      }
    });
    // Trigger layers above this one, and this one itself for later members only.
    const std::uint32_t upward = ~((std::uint32_t{1} << t.layer) - 1u);
    for (std::uint32_t rest = mask & gridded & upward; rest; rest &= rest - 1) {
      const int m = std::countr_zero(rest);
      const auto& members = byLayer_[static_cast<std::size_t>(m)];
      const bool sameLayer = m == t.layer;
      const std::uint32_t rank = rankInLayer_[i];
      triggerGrids_[static_cast<std::size_t>(m)].Query(box, [&](std::uint32_t k) {
        // Skips the trigger itself and the earlier members: of ranks 0 and 1, rank 0 reports the
        // pair and rank 1 passes over it.
        if (sameLayer && k <= rank) return;
        const OverlapItem& u = triggers[members[k]];
        if (ColliderShape::Overlap(t.shape, u.shape)) out.push_back({t.slot, u.slot});
      });
    }
  }
}

}  // namespace gelbound
