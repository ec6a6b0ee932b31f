/*
 * Steers the scene's agents by adding a pull along the way to the destination and a push away from
 * close neighbours. The pull comes from flow fields shared by destination cell, built on demand
 * over a grid that follows the static walls. The pushes are worked out for all agents together, on
 * the first request after Step or a change of the agent list. Step also retires fields that have
 * gone unused.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

namespace {

// Closer than this an agent has arrived, whatever its stopping distance.
constexpr float kArrival = 0.01f;
// How hard agents push apart against the pull of the destination: two
// agents with one destination settle about half their radii apart.
constexpr float kSeparation = 2.0f;
// The cells of the grid the unused fields may hold between them, some 20 MB.
constexpr std::size_t kIdleCellBudget = std::size_t{1} << 22;

}  // namespace

NavigationWorld::NavigationWorld(Scene& scene) : physics_(scene.Service<PhysicsWorld2D>()) {}

void NavigationWorld::SetArea(Vector2 min, Vector2 max) {
  area_ = Aabb{min, max};
  gridDirty_ = true;
}

void NavigationWorld::SetCellSize(float metres) {
  gridCellSize_ = metres;
  gridDirty_ = true;
}

const NavGrid& NavigationWorld::grid() {
  RefreshGrid();
  return grid_;
}

void NavigationWorld::RefreshGrid() {
  // Cheap when nothing changed, so callers can refresh before each use of the grid.
  if (!gridDirty_ && physics_.staticVersion() == wallsVersion_) return;
  const std::vector<ColliderShape> walls = physics_.StaticSolidShapes();
  // An inside-out box that the first wall replaces. With no walls and no set area it stays so,
  // Build leaves the grid empty, and agents walk straight.
  Aabb area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  if (area_) {
    area = *area_;
  } else {
    for (const ColliderShape& w : walls) {
      area.min = {std::min(area.min.x, w.bounds().min.x), std::min(area.min.y, w.bounds().min.y)};
      area.max = {std::max(area.max.x, w.bounds().max.x), std::max(area.max.y, w.bounds().max.y)};
    }
  }
  grid_.Build(area, gridCellSize_, walls);
  gridDirty_ = false;
  wallsVersion_ = physics_.staticVersion();
  // The fields describe the old layout, so none may stay in use. They go to the spares for their
  // memory, and FieldTo builds them anew.
  for (CachedField& f : fields_) spareFields_.push_back(std::move(f.field));
  fields_.clear();
}

// Returns the field for the destination's cell, or null when that lies outside the grid.
// Destinations in one cell share a field, and each request marks it as used in this step.
const FlowField* NavigationWorld::FieldTo(Vector2 destination) {
  RefreshGrid();
  int x = 0;
  int y = 0;
  if (!grid_.CellAt(destination, x, y)) return nullptr;
  for (CachedField& f : fields_) {
    if (f.field->targetX() == x && f.field->targetY() == y) {
      f.lastUsedStep = step_;
      f.lastUsedTime = time_;
      return f.field.get();
    }
  }
  std::unique_ptr<FlowField> field;
  if (spareFields_.empty()) {
    field = std::make_unique<FlowField>();
  } else {
    field = std::move(spareFields_.back());
    spareFields_.pop_back();
  }
  field->Build(grid_, x, y);
  ++fieldsBuilt_;
  fields_.push_back({std::move(field), step_, time_});
  // The field lives on the heap, so the pointer survives growth and sorting of fields_. It must
  // not be kept past a grid refresh or a Step, which may retire the field.
  return fields_.back().field.get();
}

std::vector<const FlowField*> NavigationWorld::Fields() const {
  std::vector<const FlowField*> out;
  for (const CachedField& f : fields_) {
    // Used in this step or the one before, so the list does not go blank right after Step has
    // moved the counter on.
    if (f.lastUsedStep + 1 >= step_) out.push_back(f.field.get());
  }
  return out;
}

void NavigationWorld::Step(float stepSeconds) {
  // Must run before the counter moves on: it spares the fields whose last use is the step just
  // ended, and after the increment all of them would look idle.
  DropIdleFields();
  ++step_;
  time_ += stepSeconds;
  neighbourhoodStale_ = true;
}

void NavigationWorld::DropIdleFields() {
  // Newest first, so that the fields kept past the count are the least
  // recently used ones.
  std::stable_sort(fields_.begin(), fields_.end(),
                   [](const CachedField& a, const CachedField& b) { return a.lastUsedStep > b.lastUsedStep; });
  const std::size_t mostIdle = MostIdleFields();
  std::size_t idle = 0;
  for (CachedField& f : fields_) {
    if (f.lastUsedStep == step_) continue;
    // Fields used in the last step are not counted. Moving one out leaves a null entry, which the
    // erase below removes.
    if (++idle > mostIdle || time_ - f.lastUsedTime >= kKeepSeconds) spareFields_.push_back(std::move(f.field));
  }
  std::erase_if(fields_, [](const CachedField& f) { return !f.field; });
  // Spare fields only save an allocation; no more of them than the cache
  // could take back at once.
  if (spareFields_.size() > mostIdle) spareFields_.resize(mostIdle);
}

std::size_t NavigationWorld::MostIdleFields() const {
  // A 1024 by 1024 grid has 1052676 cells with its border, so the budget of 4194304 allows 3 idle
  // fields, or kMostIdleFields if that is fewer. The inner max avoids dividing by zero on an empty
  // grid; the outer one allows at least one field.
  return std::min(kMostIdleFields,
                  std::max<std::size_t>(1, kIdleCellBudget / std::max<std::size_t>(1, grid_.cellCount())));
}

// Returns the first broken rule as text, or an empty string when all hold: an agent's index is its
// place in agents_, it belongs to this world, and it is switched on.
std::string NavigationWorld::Validate() const {
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const NavAgent& agent = *agents_[i];
    const std::string where = agent.gameObject()->Path() + ": agent ";
    if (agent.entry_->index != static_cast<int>(i)) return where + "out of place in the list";
    if (agent.entry_->world != this) return where + "of another world";
    if (!agent.IsActiveAndEnabled()) return where + "walking while switched off";
  }
  for (const CachedField& f : fields_) {
    if (!f.field) return "a flow field in use is missing";
  }
  return "";
}

void NavigationWorld::AddAgent(NavAgent& agent) {
  agent.entry_->index = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
  neighbourhoodStale_ = true;
}

void NavigationWorld::RemoveAgent(NavAgent& agent) {
  if (agent.entry_->index < 0) return;
  // Fills the gap with the last agent, so removal takes constant time but changes the order. If
  // the agent is itself the last, these writes change nothing, and its index must be set to -1
  // only after them.
  NavAgent* last = agents_.back();
  agents_[static_cast<std::size_t>(agent.entry_->index)] = last;
  last->entry_->index = agent.entry_->index;
  agents_.pop_back();
  agent.entry_->index = -1;
  neighbourhoodStale_ = true;
}

Vector2 NavigationWorld::Steer(const NavAgent& agent) {
  // Such an agent gets no velocity, not even a push, but while listed it still pushes the others.
  if (!agent.hasDestination_ || agent.isStopped || agent.entry_->index < 0) return {};
  RefreshNeighbourhood();
  const Vector2 from = agentPositions_[static_cast<std::size_t>(agent.entry_->index)];
  const Vector2 to = agent.destination_.xy();
  const float distance = Vector2::Distance(from, to);
  // An agent that has arrived still makes way for the others.
  Vector2 v = Separation(agent) * (kSeparation * agent.speed);
  // The pull is capped at the speed that just covers the distance: 0.035 away with steps of 0.02 s
  // gives at most 1.75.
  if (distance > std::max(agent.stoppingDistance, kArrival)) {
    // Never past the destination in one step.
    v += PathDirection(from, to) * std::min(agent.speed, distance / Time::fixedDeltaTime);
  }
  const float magnitude = v.Magnitude();
  // Pushes can turn or slow an agent but not drive it beyond its own speed.
  if (magnitude > agent.speed) v = v * (agent.speed / magnitude);
  return v;
}

Vector2 NavigationWorld::PathDirection(Vector2 from, Vector2 to) {
  const Vector2 straight = (to - from).Normalized();
  const FlowField* field = FieldTo(to);
  int x = 0;
  int y = 0;
  // Also the way out when the agent or its destination is off the grid, where no field can help.
  if (!field || !grid_.CellAt(from, x, y) || field->SeesTarget(x, y)) return straight;
  int nx = 0;
  int ny = 0;
  // Walled off from the destination: heading at it is the best there is.
  if (!field->NextCell(x, y, nx, ny)) return straight;
  // Measured from the agent's real position, not its cell's centre, so an agent off centre is
  // drawn back towards the middle of the cells.
  return (grid_.CellCentre(nx, ny) - from).Normalized();
}

// Takes one snapshot of positions and radii, so agents that move during a step do not change what
// later ones see, unless an agent is added or removed meanwhile.
void NavigationWorld::RefreshNeighbourhood() {
  if (!neighbourhoodStale_) return;
  neighbourhoodStale_ = false;
  agentPositions_.clear();
  agentRadii_.clear();
  Vector2 lo{INFINITY, INFINITY};
  Vector2 hi{-INFINITY, -INFINITY};
  // The floor keeps the cell size above zero when every radius is zero.
  float widest = 0.05f;
  for (const NavAgent* a : agents_) {
    const Vector2 p = a->transform().position().xy();
    agentPositions_.push_back(p);
    agentRadii_.push_back(std::max(a->radius, 0.0f));
    widest = std::max(widest, a->radius);
    // An agent with a non-finite position keeps its slot, so that indices match agents_, but it
    // gets no cell and takes no part in the pushes.
    if (std::isfinite(p.x) && std::isfinite(p.y)) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  cellsWide_ = cellsHigh_ = 0;
  agentCells_.assign(agents_.size(), -1);
  byCell_.clear();
  cellStart_.assign(1, 0);
  if (lo.x <= hi.x) SortByCell(lo, hi, widest);
  SumPushes();
}

void NavigationWorld::SortByCell(Vector2 lo, Vector2 hi, float widest) {
  cellOrigin_ = lo;
  // Two radii together never exceed this, so agents that touch are in the same or adjacent cells.
  // Doubling it below, to hold the table to 262144 cells, keeps that true.
  cellSize_ = 2.0f * widest;
  while (std::floor((hi.x - lo.x) / cellSize_ + 1) * std::floor((hi.y - lo.y) / cellSize_ + 1) > double{1 << 18}) {
    cellSize_ *= 2.0f;
  }
  cellsWide_ = static_cast<int>((hi.x - lo.x) / cellSize_) + 1;
  cellsHigh_ = static_cast<int>((hi.y - lo.y) / cellSize_) + 1;
  // Counting sort of the agents by cell.
  cellStart_.assign(static_cast<std::size_t>(cellsWide_) * static_cast<std::size_t>(cellsHigh_) + 1, 0);
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const Vector2 p = agentPositions_[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    const int cx = std::min(cellsWide_ - 1, static_cast<int>((p.x - lo.x) / cellSize_));
    const int cy = std::min(cellsHigh_ - 1, static_cast<int>((p.y - lo.y) / cellSize_));
    agentCells_[i] = cy * cellsWide_ + cx;
    // Counted one slot late, so that the running sum turns counts into starts: cells with 2, 0 and
    // 1 agents give 0, 2, 0, 1 and then 0, 2, 2, 3. Cell c holds byCell_ from cellStart_[c] up to
    // cellStart_[c + 1].
    ++cellStart_[static_cast<std::size_t>(agentCells_[i]) + 1];
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  byCell_.resize(cellStart_.back());
  // A copy to advance while placing agents; cellStart_ itself must stay intact for the lookups in
  // SumPushes.
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    if (agentCells_[i] >= 0) byCell_[fill[static_cast<std::size_t>(agentCells_[i])]++] = static_cast<std::uint32_t>(i);
  }
}

void NavigationWorld::SumPushes() {
  pushes_.assign(agents_.size(), Vector2{});
  auto pair = [&](std::uint32_t i, std::uint32_t j) {
    const float reach = agentRadii_[i] + agentRadii_[j];
    const Vector2 d = agentPositions_[i] - agentPositions_[j];
    const float squared = d.x * d.x + d.y * d.y;
    // Also ends pairs whose radii are both zero, before the division by reach.
    if (squared >= reach * reach) return;
    const float distance = std::sqrt(squared);
    // Two agents on the very same spot part along a direction of their own.
    const float spread = static_cast<float>(std::min(i, j)) * 2.39996f;
    const Vector2 away = distance > 1e-4f ? d / distance : Vector2{std::cos(spread), std::sin(spread)};
    // Falls evenly from 1 on the same spot to 0 at full reach: a reach of 1 and a distance of 0.25
    // give 0.75. Both agents get it, in opposite directions.
    const Vector2 push = away * (1.0f - distance / reach);
    pushes_[i] += push;
    pushes_[j] -= push;
  };
  // Each pair once: the rest of an agent's own cell, then the four cells
  // ahead of it (right, and the three above).
  constexpr int kAhead[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (std::uint32_t k = 0; k < byCell_.size(); ++k) {
    const std::uint32_t i = byCell_[k];
    const int cell = agentCells_[i];
    for (std::uint32_t m = k + 1; m < cellStart_[static_cast<std::size_t>(cell) + 1]; ++m) pair(i, byCell_[m]);
    const int cx = cell % cellsWide_;
    const int cy = cell / cellsWide_;
    for (const auto& step : kAhead) {
      const int x = cx + step[0];
      const int y = cy + step[1];
      // No step leads to a lower row, so y needs no check against zero.
      if (x < 0 || x >= cellsWide_ || y >= cellsHigh_) continue;
      const auto c = static_cast<std::size_t>(y * cellsWide_ + x);
      for (std::uint32_t m = cellStart_[c]; m < cellStart_[c + 1]; ++m) pair(i, byCell_[m]);
    }
  }
}

Vector2 NavigationWorld::Separation(const NavAgent& agent) {
  RefreshNeighbourhood();
  // The agent must be in the list, since its index is used unchecked; Steer makes sure of that
  // first.
  return pushes_[static_cast<std::size_t>(agent.entry_->index)];
}

}  // namespace gelbound
