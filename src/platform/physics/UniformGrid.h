#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Aabb.h"

namespace gelbound {

// A uniform grid over a set of boxes, rebuilt whole whenever they move:
// each box is listed in every cell it covers, in flat arrays that are kept
// from one build to the next. A query visits each box whose cells it meets
// once, in cell order; the caller does the exact test.
class UniformGrid {
 public:
  // Boxes that are not finite are left out. Cells grow past `cellSize` when
  // the boxes spread so wide that the grid would hold too many.
  void Build(std::span<const Aabb> boxes, float cellSize);

  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) {
    CellRange r;
    if (!RangeOf(box, r)) return;
    if (r.x0 == r.x1 && r.y0 == r.y1) {
      // One cell holds each box once: nothing to deduplicate.
      const std::size_t cell = CellIndex(r.x0, r.y0);
      for (std::uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) visit(entries_[i]);
      return;
    }
    NextStamp();
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) {
        const std::size_t cell = CellIndex(x, y);
        for (std::uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) {
          const std::uint32_t item = entries_[i];
          if (stamps_[item] == stamp_) continue;
          stamps_[item] = stamp_;
          visit(item);
        }
      }
    }
  }

  bool empty() const { return entries_.empty(); }
  float cellSize() const { return cell_; }

 private:
  struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };

  bool RangeOf(const Aabb& box, CellRange& out) const;
  std::size_t CellIndex(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  void NextStamp();

  Vector2 origin_;
  float cell_ = 1.0f;
  float inverseCell_ = 1.0f;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> start_;  // per cell, into entries_; one past the last cell too
  std::vector<std::uint32_t> entries_;
  std::vector<std::uint32_t> fill_;  // per cell, while building
  std::vector<CellRange> ranges_;
  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 0;
};

}  // namespace gelbound
