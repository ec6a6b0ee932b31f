/*
 * Tests path finding from the grid up to walking agents. Colliders become blocked cells of a
 * NavGrid, a FlowField spreads walking distances outwards from one target cell, and agents follow
 * the field step by step or walk straight when nothing lies between. NavigationWorld shares fields
 * between agents and keeps idle ones for a while, so several tests count how many fields were
 * built. The first tests use bare grids; the others run a physics scene, where agents and the
 * cache move on only when it is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../physics/PhysicsScene.h"
#include "platform/core/Random.h"
#include "platform/navigation/FlowField.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavigationWorld.h"

namespace gelbound::testing {
namespace {

// A grid of unit cells over [0, w] × [0, h] with unit walls at the given cells.
NavGrid GridWithWalls(int w, int h, std::initializer_list<std::pair<int, int>> walls) {
  std::vector<ColliderShape> shapes;
  // A box is given by its centre and half its size, so cell (x, y) is filled exactly by a box
  // around (x + 0.5, y + 0.5).
  for (auto [x, y] : walls) shapes.push_back(ColliderShape::Box({x + 0.5f, y + 0.5f}, {0.5f, 0.5f}));
  NavGrid grid;
  grid.Build({{0, 0}, {static_cast<float>(w), static_cast<float>(h)}}, 1.0f, shapes);
  return grid;
}

TEST(FlowField, WalkingDistancesGoAroundWallsWithoutCuttingCorners) {
  // . . . . .
  // . # # # .
  // . # T . .      T the target at (2, 2); # walls
  // . # # # .
  // . . . . .
  const NavGrid grid = GridWithWalls(5, 5, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}});
  EXPECT_FALSE(grid.IsBlocked(0, 0));
  EXPECT_TRUE(grid.IsBlocked(2, 1));
  // Cells outside the grid count as walls, so a path cannot leave it.
  EXPECT_TRUE(grid.IsBlocked(-1, 0));
  FlowField field;
  field.Build(grid, 2, 2);
  struct Case {
    int x, y, distance;
  };
  // A straight step costs 2 and a diagonal one 3, which keeps distances in whole numbers. The only
  // way out of the pocket is to the right: (3, 2) is 2, (4, 2) is 4, then down to (4, 0) at 8,
  // four cells left to (0, 0) at 16, and two up to (0, 2) at 20.
  for (const Case c :
       {Case{2, 2, 0}, Case{3, 2, 2}, Case{4, 2, 4}, Case{4, 1, 6}, Case{4, 0, 8}, Case{0, 0, 16}, Case{0, 2, 20}}) {
    EXPECT_EQ(field.Distance(c.x, c.y), c.distance) << c.x << "," << c.y;
  }
  EXPECT_EQ(field.Distance(1, 1), FlowField::kUnreachable);
  int nx = 0;
  int ny = 0;
  ASSERT_TRUE(field.NextCell(4, 1, nx, ny));
  // The diagonal to (3, 2) would be shorter, 3 + 2 = 5 against 6, but it brushes the wall at (3,
  // 1), where an agent with a width would get stuck.
  EXPECT_EQ(std::pair(nx, ny), std::pair(4, 2));  // not diagonally past the wall's corner
  // The target itself has no next cell.
  EXPECT_FALSE(field.NextCell(2, 2, nx, ny));
  EXPECT_TRUE(field.SeesTarget(4, 2));
  EXPECT_FALSE(field.SeesTarget(0, 2));
  EXPECT_FALSE(field.SeesTarget(4, 0));  // the line passes the wall's corner cell
}

TEST(FlowField, WalledOffCellsLeadNowhere) {
  // Three walls fill the whole column x = 2 and split the grid in two.
  const NavGrid grid = GridWithWalls(5, 3, {{2, 0}, {2, 1}, {2, 2}});
  FlowField field;
  field.Build(grid, 0, 1);
  EXPECT_EQ(field.Distance(4, 1), FlowField::kUnreachable);
  int nx = 0;
  int ny = 0;
  EXPECT_FALSE(field.NextCell(4, 1, nx, ny));
  // A cut-off cell gives a zero direction, so it points nowhere rather than into the wall.
  EXPECT_EQ(field.Direction(4, 1), Vector2{});
}

class NavigationTest : public ::testing::Test {
 protected:
  // An 80 × 64 m arena closed by walls.
  void Arena() {
    // The walls are one unit thick and lie outside the arena, with inner faces at 0, 80 and 64.
    // They are longer than the sides, so the corners are closed too.
    Wall({40, -0.5f}, {82, 1});
    Wall({40, 64.5f}, {82, 1});
    Wall({-0.5f, 32}, {1, 66});
    Wall({80.5f, 32}, {1, 66});
  }
  void Wall(Vector2 at, Vector2 size) { s.Add<BoxCollider2D>(s.Make("Ground", at))->size = size; }
  NavAgent* Agent(Vector2 at, bool body = true) {
    GameObject* o = s.Make("Enemy", at);
    // Without a body an agent is moved by navigation alone, and collisions cannot hide or correct
    // what it does.
    if (body) {
      s.Add<Rigidbody2D>(o);
      s.Add<CircleCollider2D>(o)->radius = 0.4f;
    }
    NavAgent* agent = s.Add<NavAgent>(o);
    agent->speed = 4.0f;
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    return agent;
  }
  NavigationWorld& nav() { return s.scene().Service<NavigationWorld>(); }

  PhysicsScene s;
};

TEST_F(NavigationTest, AgentReachesATargetBehindAWall) {
  Arena();
  Wall({40, 26}, {2, 40});  // from y = 6 to y = 46, between agent and target
  NavAgent* agent = Agent({30, 30});
  agent->SetDestination({50, 30, 0});
  float farthestNorth = 30.0f;
  for (int i = 0; i < 1000 && Vector2::Distance(agent->transform().position().xy(), {50, 30}) > 0.05f; ++i) {
    s.Step();
    const Vector2 p = agent->transform().position().xy();
    // The wall covers x from 39 to 41, and the agent's radius is 0.4, so its centre must stay
    // outside 38.6 to 41.4 while it is level with the wall.
    EXPECT_FALSE(p.x > 38.6f && p.x < 41.4f && p.y > 6.0f && p.y < 46.0f) << "inside the wall at " << p.x << "," << p.y;
    farthestNorth = std::max(farthestNorth, p.y);
  }
  EXPECT_NEAR(Vector2::Distance(agent->transform().position().xy(), {50, 30}), 0.0f, 0.05f);
  // From y = 30 the upper end at 46 is 16 away and the lower one at 6 is 24 away. The limit of 48
  // below rules out a needlessly wide turn.
  EXPECT_GT(farthestNorth, 46.0f);  // round the nearer end of the wall
  EXPECT_LT(farthestNorth, 48.0f);
}

TEST_F(NavigationTest, WithNothingBetweenAnAgentWalksStraight) {
  Arena();
  Wall({20, 50}, {4, 4});  // off to the side
  NavAgent* agent = Agent({10, 10});
  const Vector2 from{10, 10};
  const Vector2 to{60, 35};
  agent->SetDestination(to);
  const Vector2 along = (to - from).Normalized();
  float worst = 0.0f;
  for (int i = 0; i < 800; ++i) {
    s.Step();
    const Vector2 d = agent->transform().position().xy() - from;
    // With `along` of length 1, this cross product is the agent's distance from the straight line,
    // so `worst` is the largest sideways drift on the whole way.
    worst = std::max(worst, std::abs(d.x * along.y - d.y * along.x));
  }
  EXPECT_LT(worst, 0.01f);
  EXPECT_NEAR(Vector2::Distance(agent->transform().position().xy(), to), 0.0f, 0.05f);
}

TEST_F(NavigationTest, AgentsShareOneFieldPerTargetCell) {
  Arena();
  std::vector<NavAgent*> agents;
  // Five agents in five different cells; only the target decides which field they need.
  for (int i = 0; i < 5; ++i) agents.push_back(Agent({5.0f + 3.0f * static_cast<float>(i), 5}));
  auto chase = [&](Vector2 target) {
    for (NavAgent* a : agents) a->SetDestination(target);
    s.Step();
  };
  chase({40.2f, 30.2f});
  EXPECT_EQ(nav().fieldsBuilt(), 1);
  chase({40.8f, 30.7f});  // same cell
  EXPECT_EQ(nav().fieldsBuilt(), 1);
  chase({41.3f, 30.7f});  // next cell
  EXPECT_EQ(nav().fieldsBuilt(), 2);
  s.Step();
  // Fields lists the field the agents follow now; the one for the earlier cell has dropped out of
  // it.
  EXPECT_EQ(nav().Fields().size(), 1u);  // the old one is no longer in use
  // The expected index counts cells one unit wide from the grid's origin, which need not be at 0.
  EXPECT_EQ(nav().Fields()[0]->targetX(), static_cast<int>(std::floor(41.3f - nav().grid().origin().x)));
}

// Fields asked for straight from the world, one physics step each, to the
// cells (x, 10) of the 80 × 64 arena.
class FieldCacheTest : public NavigationTest {
 protected:
  void SetUp() override {
    Arena();
    nav().SetArea({0, 0}, {80, 64});
  }
  const FlowField* Use(int x) {
    // Asks for the middle of the cell, well away from its borders. The step afterwards makes the
    // request one step old and lets the cache tidy up.
    const FlowField* field = nav().FieldTo({static_cast<float>(x) + 0.5f, 10.5f});
    s.Step();
    return field;
  }
  int StepsToKeep() const { return static_cast<int>(NavigationWorld::kKeepSeconds / Time::fixedDeltaTime); }
};

TEST_F(FieldCacheTest, ACellComeBackToWithinTheKeepingTimeIsNotBuiltAgain) {
  const FlowField* first = Use(10);
  Use(11);
  // Each Use has already taken one step, so field 10 is now N - 1 steps old, where N is
  // StepsToKeep: just inside the limit.
  s.Step(StepsToKeep() - 3);
  // The same pointer shows that the field was kept, not built anew with equal contents. Pointers
  // may be compared like this only while the field is still kept.
  EXPECT_EQ(Use(10), first);
  EXPECT_EQ(nav().fieldsBuilt(), 2);
  s.Step(StepsToKeep() + 1);  // unused for longer than that: dropped
  EXPECT_EQ(nav().fieldsKept(), 0u);
  Use(10);
  EXPECT_EQ(nav().fieldsBuilt(), 3);
}

TEST_F(FieldCacheTest, AWallThatComesOrGoesRebuildsTheFieldsOfTheSameCells) {
  Use(10);
  Use(20);
  EXPECT_EQ(nav().FieldTo({10.5f, 10.5f})->Distance(30, 10), 40);  // 20 cells straight
  // A door across the way, from the floor to y = 20, shut and opened again.
  GameObject* door = s.Make("Ground", {20.5f, 10});
  // The door covers x from 20 to 21 and y from 0 to 20, so it shuts the straight way along row 10.
  s.Add<BoxCollider2D>(door)->size = {1, 20};
  s.Step();
  const long built = nav().fieldsBuilt();
  // Round the door's top by (20, 20), twice 9 diagonal steps and 2 straight ones.
  EXPECT_EQ(nav().FieldTo({10.5f, 10.5f})->Distance(30, 10), 2 * (9 * 3 + 2 * 2));
  // One more and not two: the field to cell 20 is out of date as well, but a field is rebuilt only
  // when it is asked for.
  EXPECT_EQ(nav().fieldsBuilt(), built + 1);
  door->SetActive(false);
  s.Step();
  EXPECT_EQ(nav().FieldTo({10.5f, 10.5f})->Distance(30, 10), 40);
  // Opening the door counts as a change too, so the field made while it was shut must not be used
  // again.
  EXPECT_EQ(nav().fieldsBuilt(), built + 2);
}

TEST_F(FieldCacheTest, NoMoreThanTheMostIdleFieldsAreKeptAndTheLeastRecentlyUsedGoFirst) {
  // Five cells past the limit, so some of the early fields have to go. All requests come close
  // together, and the limit on their number is what is tested here.
  const int cells = static_cast<int>(NavigationWorld::kMostIdleFields) + 5;
  for (int x = 1; x <= cells; ++x) Use(x);
  EXPECT_EQ(nav().fieldsKept(), NavigationWorld::kMostIdleFields + 1);  // and the one in use
  const long built = nav().fieldsBuilt();
  Use(cells);  // the newest is still there
  EXPECT_EQ(nav().fieldsBuilt(), built);
  // Asking for the oldest comes last, because building it again changes what the cache holds.
  Use(1);  // the oldest went
  EXPECT_EQ(nav().fieldsBuilt(), built + 1);
  EXPECT_EQ(nav().Validate(), "");
}

TEST_F(NavigationTest, AgentsKeepALittleApart) {
  Arena();
  // Without bodies there are no collisions, so only the agents' own steering can widen the 0.2
  // between them.
  NavAgent* a = Agent({10, 10}, false);
  NavAgent* b = Agent({10.2f, 10}, false);
  a->SetDestination({20, 10, 0});
  b->SetDestination({20, 10, 0});
  s.Step(300);
  EXPECT_GT(Vector2::Distance(a->transform().position().xy(), b->transform().position().xy()), 0.4f);
  // Both want the same point, so they cannot both stand on it; keeping apart must still leave the
  // agent close to it.
  EXPECT_LT(Vector2::Distance(a->transform().position().xy(), {20, 10}), 1.0f);
}

TEST_F(NavigationTest, AgentTurnsToItsWayWhenAskedAndLevelsAMirror) {
  Arena();
  NavAgent* agent = Agent({10, 10}, false);
  agent->updateRotation = true;
  agent->updateUpAxis = true;
  // Starts mirrored, so that levelling has something to undo in the very first step.
  agent->transform().SetRotation(Rotation{0, true});
  agent->SetDestination({10, 20, 0});
  s.Step();
  EXPECT_FALSE(agent->transform().rotation().mirrored);
  // The target is straight up, so an agent that has turned to its way has its right side along +y.
  EXPECT_NEAR(agent->transform().right().y, 1.0f, 1e-4f);
}

std::vector<Vector2> CrowdAfter(std::uint64_t seed, int steps) {
  // Random is shared by the whole program, so it is seeded before the first draw; otherwise a run
  // would depend on what drew numbers earlier.
  Random::InitState(seed);
  PhysicsScene s;
  for (Vector2 at : {Vector2{40, -0.5f}, Vector2{40, 64.5f}})
    s.Add<BoxCollider2D>(s.Make("Ground", at))->size = {82, 1};
  // A wall from y = 17 to 47 between the crowd and its target, so that some agents must go round
  // and crowd together at its ends.
  s.Add<BoxCollider2D>(s.Make("Ground", {30, 32}))->size = {2, 30};
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 60; ++i) {
    // Inside braces the arguments are evaluated from left to right, so x is always drawn before y.
    // In an ordinary call the order would be left to the compiler, and the same seed could give
    // other positions.
    GameObject* o = s.Make("Enemy", {Random::Range(2.0f, 20.0f), Random::Range(2.0f, 60.0f)});
    s.Add<Rigidbody2D>(o);
    s.Add<CircleCollider2D>(o)->radius = 0.4f;
    s.Add<NavAgent>(o)->SetDestination({60, 32, 0});
    crowd.push_back(o);
  }
  s.Step(steps);
  std::vector<Vector2> positions;
  for (GameObject* o : crowd) positions.push_back(o->transform.position().xy());
  return positions;
}

TEST(NavigationCrowd, SameSeedSamePositions) {
  const std::vector<Vector2> first = CrowdAfter(7, 300);
  // Compared exactly, with no tolerance. The second run follows the first in the same process, so
  // state left over from a run would show up as a difference.
  EXPECT_EQ(CrowdAfter(7, 300), first);
  // Another seed has to end differently; otherwise the equality above would also hold for a crowd
  // that ignores the seed.
  EXPECT_NE(CrowdAfter(8, 300), first);
}

}  // namespace
}  // namespace gelbound::testing
