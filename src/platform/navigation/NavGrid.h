#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/ColliderShape.h"

namespace gelbound {

// The walkable map of a scene: square cells over an area, each open or
// blocked by a wall. The cells are kept with a blocked border one cell wide,
// so that neighbour walks need no bounds checks.
class NavGrid {
 public:
  // A cell is blocked when a wall covers more than its outer rim.
  void Build(const Aabb& area, float cellSize, std::span<const ColliderShape> walls);

  bool empty() const { return width_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  float cellSize() const { return cell_; }
  Vector2 origin() const { return origin_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Cells outside the area are blocked.
  bool IsBlocked(int x, int y) const { return !Contains(x, y) || blocked_[Index(x, y)] != 0; }
  // False when the point is outside the area.
  bool CellAt(Vector2 point, int& x, int& y) const;
  Vector2 CellCentre(int x, int y) const;

  // The bordered layout, for walks over neighbours.
  int stride() const { return width_ + 2; }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(stride()) + static_cast<std::size_t>(x + 1);
  }
  std::size_t cellCount() const { return blocked_.size(); }
  bool IsBlockedAt(std::size_t index) const { return blocked_[index] != 0; }

  // True when the straight line between two cell centres crosses only open
  // cells (the end cell may be blocked); a line through a corner needs both
  // cells beside the corner open.
  bool LineOfSight(int x0, int y0, int x1, int y1) const;

 private:
  Vector2 origin_;
  float cell_ = 1.0f;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> blocked_;
};

}  // namespace gelbound
