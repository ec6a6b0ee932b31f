#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/Vector.h"

namespace gelbound {

class NavGrid;

// The way to one target cell from every cell of a NavGrid: the walking
// distance of each cell (2 per straight step, 3 per diagonal one; no corner
// cutting), and whether the target is in plain sight from it. Agents in
// sight walk straight at the target; the others step to the neighbour
// nearest to it.
class FlowField {
 public:
  static constexpr int kUnreachable = INT_MAX;

  // The grid must outlive the field's use; the target is clamped into it.
  void Build(const NavGrid& grid, int targetX, int targetY);

  const NavGrid& grid() const { return *grid_; }
  int targetX() const { return targetX_; }
  int targetY() const { return targetY_; }

  // kUnreachable for blocked and walled-off cells.
  int Distance(int x, int y) const;
  // The neighbour to walk to; false at the target and where nothing leads on.
  bool NextCell(int x, int y, int& nextX, int& nextY) const;
  // Worked out on first asking and remembered until the next build.
  bool SeesTarget(int x, int y) const;
  // Unit direction to walk from the cell's centre: at the target if in
  // sight, else to the next cell; zero where there is no way.
  Vector2 Direction(int x, int y) const;

 private:
  const NavGrid* grid_ = nullptr;
  int targetX_ = 0;
  int targetY_ = 0;
  std::vector<int> distance_;               // bordered, as the grid's cells
  mutable std::vector<std::int8_t> sight_;  // 0 not yet known, 1 seen, -1 hidden
  std::array<std::vector<std::uint32_t>, 4> buckets_;
};

}  // namespace gelbound
