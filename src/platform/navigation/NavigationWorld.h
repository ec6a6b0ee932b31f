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
// shared by every agent going there, and the neighbourhood agents keep
// apart in. A field is made when first asked for and kept a few seconds
// after its last use, as a player dodging to and fro comes back to the same
// cells again and again; all of them go when the walls change.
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
  // Every field used in the last physics step, for the debug overlay.
  std::vector<const FlowField*> Fields() const;
  // How many fields were built since the scene began.
  long fieldsBuilt() const { return fieldsBuilt_; }
  // How many fields are kept, in use or not.
  std::size_t fieldsKept() const { return fields_.size(); }

  // How long a field no agent uses is kept, and the most fields kept
  // unused (fewer on a grid so large that they would not fit the memory
  // kept for them).
  static constexpr float kKeepSeconds = 4.0f;
  static constexpr std::size_t kMostIdleFields = 32;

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
    double lastUsedTime = 0.0;
  };

  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  void RefreshGrid();
  void DropIdleFields();
  std::size_t MostIdleFields() const;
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
  double time_ = 0.0;  // seconds of physics steps since the scene began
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
