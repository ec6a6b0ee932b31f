#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/OverlapItem.h"
#include "platform/physics/UniformGrid.h"

namespace gelbound {

// Finds every overlap of a trigger with a solid collider or with another
// trigger whose layers touch. Solids share one grid; triggers get one grid
// per layer, built only for layers some trigger layer touches, so that a
// heap of projectiles on a layer that ignores itself costs nothing among
// themselves.
class TriggerGrid {
 public:
  explicit TriggerGrid(float cellSize = 2.0f) : cellSize_(cellSize) {}

  void SetCellSize(float cellSize) { cellSize_ = cellSize; }
  float cellSize() const { return cellSize_; }

  // Appends each overlapping pair once.
  void FindOverlaps(std::span<const OverlapItem> triggers, std::span<const OverlapItem> solids,
                    const LayerMatrix& layers, std::vector<OverlapPair>& out);

 private:
  float cellSize_;
  UniformGrid solidGrid_;
  std::vector<Aabb> boxes_;
  std::vector<std::uint32_t> solidLayerBits_;
  std::array<std::vector<std::uint32_t>, LayerMatrix::kLayerCount> byLayer_;  // trigger indexes
  std::array<UniformGrid, LayerMatrix::kLayerCount> triggerGrids_;
  std::vector<std::uint32_t> rankInLayer_;
};

}  // namespace gelbound
