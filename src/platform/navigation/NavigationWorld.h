#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/navigation/FlowField.h"
#include "platform/navigation/NavGrid.h"

namespace gelbound {

class NavAgent;
class PhysicsWorld2D;

// A scene's navigation: the walkable grid made from its static solid
// colliders (remade when they change), one flow field per destination cell
// shared by every agent going there (made when first asked for, dropped
// after a physics step in which no agent used it), and the neighbourhood
// agents keep apart in.
class NavigationWorld : public SceneService {
 public:
  explicit NavigationWorld(Scene& scene);

  // The area to plan over; by default the bounds of the walls.
  void SetArea(Vector2 min, Vector2 max);
  void SetCellSize(float metres);

  const NavGrid& grid();
  // The field to the cell holding `destination`; null when there is no
  // grid or the destination is outside it.
  const FlowField* FieldTo(Vector2 destination);
  // Every field in use, for the debug overlay.
  std::vector<const FlowField*> Fields() const;
  // How many fields were built since the scene began.
  long fieldsBuilt() const { return fieldsBuilt_; }

  // The velocity the agent should have now.
  Vector2 Steer(const NavAgent& agent);

  // One physics step (Engine::FixedStep says when).
  void Step(float stepSeconds);

  // Checks the agent list against the agents' own books; the reason for the
  // first fault, or "".
  std::string Validate() const;

 private:
  friend class NavAgent;

  struct CachedField {
    std::unique_ptr<FlowField> field;
    long lastUsedStep = 0;
  };

  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  void RefreshGrid();
  void RefreshNeighbourhood();
  void SortByCell(Vector2 lo, Vector2 hi, float widest);
  void SumPushes();
  Vector2 PathDirection(Vector2 from, Vector2 to);
  Vector2 Separation(const NavAgent& agent);

  PhysicsWorld2D& physics_;
  std::optional<Aabb> area_;
  float gridCellSize_ = 1.0f;
  NavGrid grid_;
  bool gridDirty_ = true;
  std::uint64_t wallsVersion_ = 0;
  std::vector<CachedField> fields_;
  std::vector<std::unique_ptr<FlowField>> spareFields_;
  long step_ = 0;
  long fieldsBuilt_ = 0;

  // Agents by square cells of the widest agent's diameter, so that every
  // agent near enough to push one is in the 3 × 3 cells around it; the
  // pushes of every pair are summed once per step, for all agents.
  std::vector<NavAgent*> agents_;
  bool neighbourhoodStale_ = true;
  std::vector<Vector2> agentPositions_;
  std::vector<float> agentRadii_;
  std::vector<int> agentCells_;
  std::vector<Vector2> pushes_;
  std::vector<std::uint32_t> cellStart_;
  std::vector<std::uint32_t> byCell_;  // agent indexes, cell by cell
  Vector2 cellOrigin_;
  float cellSize_ = 1.0f;
  int cellsWide_ = 0;
  int cellsHigh_ = 0;
};

}  // namespace gelbound
