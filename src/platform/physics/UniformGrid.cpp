/*
 * Sorts boxes into square cells, packing the box indexes of all cells into one array with a start
 * offset for each cell. Build fixes the origin, cell size and dimensions that RangeOf later uses
 * to turn a query box into cells, so a query answers for the boxes of the latest Build.
 */
#include "platform/physics/UniformGrid.h"

#include <algorithm>

namespace gelbound {

namespace {

constexpr long kMaxCells = 1L << 18;

int CellOf(float offset, float inverseCell, int count) {
  // Clamping before the cast keeps a far-off offset from overflowing int. It also puts the outer
  // edge in the last cell: with 4 cells of size 2, offset 8 gives 4, clamped to 3.
  const float c = std::floor(offset * inverseCell);
  return static_cast<int>(std::clamp(c, 0.0f, static_cast<float>(count - 1)));
}

}  // namespace

void UniformGrid::Build(std::span<const Aabb> boxes, float cellSize) {
  entries_.clear();
  width_ = height_ = 0;
  ranges_.assign(boxes.size(), CellRange{});
  stamps_.assign(boxes.size(), 0);
  stamp_ = 0;

  // Starts inside out, so the first finite box replaces both corners; if there is none, min stays
  // above max.
  Aabb all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Aabb& b : boxes) {
    if (!b.IsFinite()) continue;
    all.min = {std::min(all.min.x, b.min.x), std::min(all.min.y, b.min.y)};
    all.max = {std::max(all.max.x, b.max.x), std::max(all.max.y, b.max.y)};
  }
  if (!(all.min.x <= all.max.x)) {
    start_.assign(1, 0);
    return;
  }
  origin_ = all.min;
  cell_ = cellSize > 0.0f ? cellSize : 1.0f;
  const Vector2 extent = all.max - all.min;
  for (;;) {
    const double w = std::floor(extent.x / cell_) + 1.0;
    const double h = std::floor(extent.y / cell_) + 1.0;
    // With a cell of 2, an extent of 2000 by 2000 needs 1001 * 1001 cells, over the limit of
    // 262144; doubling to 4 gives 501 * 501 = 251001, which fits.
    if (w * h <= static_cast<double>(kMaxCells)) {
      width_ = static_cast<int>(w);
      height_ = static_cast<int>(h);
      break;
    }
    cell_ *= 2.0f;
  }
  inverseCell_ = 1.0f / cell_;

  // Counting sort: count each cell's boxes, turn counts into starts, fill.
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  start_.assign(cells + 1, 0);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].IsFinite()) continue;
    CellRange& r = ranges_[i];
    RangeOf(boxes[i], r);
    for (int y = r.y0; y <= r.y1; ++y) {
      // Each count is stored one place late so that the running sum yields starts: counts 2, 0, 3
      // are held as 0, 2, 0, 3 and become 0, 2, 2, 5.
      for (int x = r.x0; x <= r.x1; ++x) ++start_[CellIndex(x, y) + 1];
    }
  }
  for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
  entries_.resize(start_[cells]);
  fill_.assign(cells, 0);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A box left out above still has its default range, which ends before it begins, so it fills
    // nothing.
    const CellRange& r = ranges_[i];
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) {
        const std::size_t cell = CellIndex(x, y);
        entries_[start_[cell] + fill_[cell]++] = static_cast<std::uint32_t>(i);
      }
    }
  }
}

bool UniformGrid::RangeOf(const Aabb& box, CellRange& out) const {
  if (width_ == 0 || !box.IsFinite()) return false;
  const Vector2 lo = box.min - origin_;
  const Vector2 hi = box.max - origin_;
  const float spanX = static_cast<float>(width_) * cell_;
  const float spanY = static_cast<float>(height_) * cell_;
  if (hi.x < 0.0f || hi.y < 0.0f || lo.x > spanX || lo.y > spanY) return false;
  out = {CellOf(lo.x, inverseCell_, width_), CellOf(lo.y, inverseCell_, height_), CellOf(hi.x, inverseCell_, width_),
         CellOf(hi.y, inverseCell_, height_)};
  return true;
}

void UniformGrid::NextStamp() {
  // After wrapping to 0, old stamps could match new ones and hide boxes, so all are cleared. A
  // visitor must not query the same grid, as that changes the stamp in mid-walk.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

}  // namespace gelbound
