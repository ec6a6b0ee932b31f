/*
 * Rasterises walls into a grid of open and blocked cells and answers lookups on it. Build starts
 * with every cell blocked, opens the inner ones and then blocks those that walls cover, which
 * leaves the border blocked. An unusable area leaves the grid empty, and CellAt then finds no
 * cell.
 */
#include "platform/navigation/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gelbound {

namespace {

constexpr long kMaxCells = 1L << 20;
// A wall that only grazes a cell's rim leaves it open, so that a wall lying
// exactly on cell edges blocks the cells it covers and not their neighbours.
constexpr float kRim = 0.05f;

}  // namespace

void NavGrid::Build(const Aabb& area, float cellSize, std::span<const ColliderShape> walls) {
  width_ = height_ = 0;
  blocked_.clear();
  // The negated comparisons also refuse NaN, which fails every comparison.
  if (!area.IsFinite() || !(area.min.x < area.max.x) || !(area.min.y < area.max.y)) return;
  cell_ = cellSize > 0.0f ? cellSize : 1.0f;
  // The cell size doubles until the count fits kMaxCells (1048576). A 4000 by 4000 area with cells
  // of 1 ends at cells of 4, or 1000 by 1000.
  const Vector2 extent = area.max - area.min;
  while (std::ceil(extent.x / cell_) * std::ceil(extent.y / cell_) > static_cast<double>(kMaxCells)) cell_ *= 2.0f;
  origin_ = area.min;
  width_ = std::max(1, static_cast<int>(std::ceil(extent.x / cell_)));
  height_ = std::max(1, static_cast<int>(std::ceil(extent.y / cell_)));
  // A 3 by 2 grid has a stride of 5 and 4 rows, 20 cells in all, and its cell (0, 0) is at index
  // 6.
  blocked_.assign(static_cast<std::size_t>(stride()) * static_cast<std::size_t>(height_ + 2), 1);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) blocked_[Index(x, y)] = 0;
  }
  // Half the side of the tested box: 0.475 for a cell of 1, which leaves a rim of 0.025 on each
  // side.
  const float inner = 0.5f * cell_ * (1.0f - kRim);
  for (const ColliderShape& wall : walls) {
    const Aabb& b = wall.bounds();
    if (!b.IsFinite()) continue;
    // The wall's bounds pick the candidate cells, clamped to the grid; a wall wholly outside gives
    // an empty range. The overlap test below then decides on the wall's true shape.
    const int x0 = std::max(0, static_cast<int>(std::floor((b.min.x - origin_.x) / cell_)));
    const int y0 = std::max(0, static_cast<int>(std::floor((b.min.y - origin_.y) / cell_)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((b.max.x - origin_.x) / cell_)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor((b.max.y - origin_.y) / cell_)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        std::uint8_t& cell = blocked_[Index(x, y)];
        if (!cell && ColliderShape::Overlap(wall, ColliderShape::Box(CellCentre(x, y), {inner, inner}))) cell = 1;
      }
    }
  }
}

bool NavGrid::CellAt(Vector2 point, int& x, int& y) const {
  if (empty()) return false;
  const float fx = std::floor((point.x - origin_.x) / cell_);
  const float fy = std::floor((point.y - origin_.y) / cell_);
  // Compared as floats before the casts, so NaN and values too large for int are refused first. A
  // point exactly on the upper edge counts as outside.
  if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(width_) && fy < static_cast<float>(height_))) return false;
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return true;
}

Vector2 NavGrid::CellCentre(int x, int y) const {
  return {origin_.x + (static_cast<float>(x) + 0.5f) * cell_, origin_.y + (static_cast<float>(y) + 0.5f) * cell_};
}

bool NavGrid::LineOfSight(int x0, int y0, int x1, int y1) const {
  // The cells the segment passes through, in order (a supercover walk).
  const int nx = std::abs(x1 - x0);
  const int ny = std::abs(y1 - y0);
  const int sx = x1 > x0 ? 1 : -1;
  const int sy = y1 > y0 ? 1 : -1;
  int x = x0;
  int y = y0;
  if (IsBlocked(x, y) && (nx || ny)) return false;
  for (int ix = 0, iy = 0; ix < nx || iy < ny;) {
    // Tells which cell side the line crosses next: negative for one in x, positive for one in y,
    // zero for a corner. From (0, 0) to (2, 1) it gives -1, 1, -3, so the walk visits (1, 0), (1,
    // 1) and (2, 1).
    const long decision = static_cast<long>(1 + 2 * ix) * ny - static_cast<long>(1 + 2 * iy) * nx;
    if (decision == 0) {
      if (IsBlocked(x + sx, y) || IsBlocked(x, y + sy)) return false;
      x += sx;
      y += sy;
      ++ix;
      ++iy;
    } else if (decision < 0) {
      x += sx;
      ++ix;
    } else {
      y += sy;
      ++iy;
    }
    if (IsBlocked(x, y) && !(x == x1 && y == y1)) return false;
  }
  return true;
}

}  // namespace gelbound
