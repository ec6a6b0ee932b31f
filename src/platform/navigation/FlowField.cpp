/*
 * Build spreads walking distances outwards from the target over the grid's bordered cells, and the
 * queries then read them. NextCell goes downhill on those distances; Direction prefers a straight
 * line when SeesTarget finds one and falls back to NextCell. The field keeps a pointer to the
 * grid, so a change of the grid's layout calls for a new Build before the next query.
 */
#include "platform/navigation/FlowField.h"

#include <algorithm>

#include "platform/navigation/NavGrid.h"

namespace gelbound {

namespace {

constexpr int kStraight = 2;
constexpr int kDiagonal = 3;
// Below every real distance, so the "greater than" tests in Build never lower or queue a wall.
constexpr int kWall = -1;

}  // namespace

void FlowField::Build(const NavGrid& grid, int targetX, int targetY) {
  grid_ = &grid;
  targetX_ = std::clamp(targetX, 0, std::max(0, grid.width() - 1));
  targetY_ = std::clamp(targetY, 0, std::max(0, grid.height() - 1));
  sight_.assign(grid.cellCount(), 0);
  distance_.resize(grid.cellCount());
  if (grid.empty()) return;
  // Walls read as already settled at a distance below any other, so one
  // look at a neighbour's distance tells both.
  for (std::size_t i = 0; i < distance_.size(); ++i) distance_[i] = grid.IsBlockedAt(i) ? kWall : kUnreachable;

  // Dijkstra with a bucket per distance: steps cost 2 or 3, so four buckets
  // in a ring hold every distance still to settle.
  const auto stride = static_cast<std::ptrdiff_t>(grid.stride());
  // Index offsets to the neighbours. They need no bounds checks because the grid's border reads as
  // wall and is never queued.
  const std::ptrdiff_t straight[4] = {1, -1, stride, -stride};
  const std::ptrdiff_t diagonal[4] = {1 + stride, 1 - stride, -1 + stride, -1 - stride};
  const std::size_t target = grid.Index(targetX_, targetY_);
  for (auto& b : buckets_) b.clear();
  // Replaces the wall mark if the target's own cell is blocked, so that ways still lead up to it.
  distance_[target] = 0;
  buckets_[0].push_back(static_cast<std::uint32_t>(target));
  std::size_t queued = 1;
  int* dist = distance_.data();
  for (int d = 0; queued > 0; ++d) {
    auto& bucket = buckets_[static_cast<std::size_t>(d & 3)];
    // Steps of 2 and 3 never land in the bucket being walked, so it does not grow under the loop:
    // d = 5 walks bucket 1 and fills buckets 3 and 0.
    auto& nextStraight = buckets_[static_cast<std::size_t>((d + kStraight) & 3)];
    auto& nextDiagonal = buckets_[static_cast<std::size_t>((d + kDiagonal) & 3)];
    for (std::size_t k = 0; k < bucket.size(); ++k) {
      const std::ptrdiff_t cell = bucket[k];
      if (dist[cell] != d) continue;  // settled earlier, at a smaller distance
      bool open[4];
      for (int i = 0; i < 4; ++i) {
        const std::ptrdiff_t next = cell + straight[i];
        open[i] = dist[next] != kWall;
        if (dist[next] > d + kStraight) {
          dist[next] = d + kStraight;
          nextStraight.push_back(static_cast<std::uint32_t>(next));
          ++queued;
        }
      }
      // A diagonal step needs both cells beside it open: +x with ±y, -x with ±y.
      const bool besides[4] = {open[0] && open[2], open[0] && open[3], open[1] && open[2], open[1] && open[3]};
      for (int i = 0; i < 4; ++i) {
        const std::ptrdiff_t next = cell + diagonal[i];
        if (besides[i] && dist[next] > d + kDiagonal) {
          dist[next] = d + kDiagonal;
          nextDiagonal.push_back(static_cast<std::uint32_t>(next));
          ++queued;
        }
      }
    }
    // Outdated entries were counted when queued, so they are taken off too; the outer loop ends
    // when the count reaches zero.
    queued -= bucket.size();
    bucket.clear();
  }
}

int FlowField::Distance(int x, int y) const {
  if (!grid_ || !grid_->Contains(x, y)) return kUnreachable;
  const int d = distance_[grid_->Index(x, y)];
  return d == kWall ? kUnreachable : d;
}

bool FlowField::NextCell(int x, int y, int& nextX, int& nextY) const {
  if (!grid_ || !grid_->Contains(x, y) || (x == targetX_ && y == targetY_)) return false;
  const bool stuck = grid_->IsBlocked(x, y);  // pushed into a wall: any way out will do
  // Only a strictly smaller distance is taken, so following the steps cannot go round in circles.
  // A blocked cell starts from kUnreachable, so any reachable neighbour beats it. In a walled-off
  // cell no neighbour is smaller, and the outputs stay untouched.
  int best = Distance(x, y);
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      if (dx != 0 && dy != 0 && !stuck && (grid_->IsBlocked(x + dx, y) || grid_->IsBlocked(x, y + dy))) continue;
      const int d = Distance(x + dx, y + dy);
      if (d < best) {
        best = d;
        nextX = x + dx;
        nextY = y + dy;
        found = true;
      }
    }
  }
  return found;
}

bool FlowField::SeesTarget(int x, int y) const {
  if (!grid_ || !grid_->Contains(x, y)) return false;
  std::int8_t& known = sight_[grid_->Index(x, y)];
  // Writes to the mutable cache from a const call; Build sets it back to 0.
  if (known == 0) known = grid_->LineOfSight(x, y, targetX_, targetY_) ? 1 : -1;
  return known > 0;
}

Vector2 FlowField::Direction(int x, int y) const {
  if (!grid_ || !grid_->Contains(x, y)) return {};
  const Vector2 from = grid_->CellCentre(x, y);
  if (SeesTarget(x, y)) return (grid_->CellCentre(targetX_, targetY_) - from).Normalized();
  int nx = 0;
  int ny = 0;
  return NextCell(x, y, nx, ny) ? (grid_->CellCentre(nx, ny) - from).Normalized() : Vector2{};
}

}  // namespace gelbound
