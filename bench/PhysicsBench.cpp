/*
 * Times physics and navigation work piece by piece, with a plainer rival beside two of the pieces:
 * the engine's crowd against bare Box2D, and the trigger grid against AllPairsOverlaps. Shared
 * helpers supply the walls, the seeded starting places and the target's path, so both sides of a
 * pair get the same input and their times can be compared. Scenes are built outside the timed
 * loops, and the two crowds also run warm-up steps first.
 */
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/FlowField.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGrid.h"
#include "platform/physics/AllPairsOverlaps.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerGrid.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound {
namespace {

// --- The crowd: agents chasing a moving target in an 80 × 64 m arena ----------

constexpr float kArenaW = 80.0f;
constexpr float kArenaH = 64.0f;
constexpr float kAgentRadius = 0.3f;
constexpr float kAgentSpeed = 3.0f;
constexpr int kWarmUpSteps = 100;
// A fixed count, since a crowd's cost changes as it gathers: both crowd benchmarks time the same
// 300 steps, 6 s of simulated time.
constexpr int kMeasuredSteps = 300;

// `size` is the full width and height. Code that wants half extents halves it at the call.
struct Box {
  Vector2 centre, size;
};

// The border and four pillars.
std::vector<Box> ArenaWalls() {
  // The border's inner faces lie on 0, kArenaW and kArenaH, with 2 m of extra length to close the
  // corners.
  return {{{kArenaW / 2, -0.5f}, {kArenaW + 2, 1}},
          {{kArenaW / 2, kArenaH + 0.5f}, {kArenaW + 2, 1}},
          {{-0.5f, kArenaH / 2}, {1, kArenaH + 2}},
          {{kArenaW + 0.5f, kArenaH / 2}, {1, kArenaH + 2}},
          {{20, 20}, {2, 12}},
          {{60, 20}, {2, 12}},
          {{20, 44}, {2, 12}},
          {{60, 44}, {12, 2}}};
}

// Draws random points and keeps those outside every wall's box grown by 1 m, until there are
// `count`. Points are not checked against each other, so two agents may start overlapping. The
// seed is fixed, so each call repeats the same sequence and a shorter list is the beginning of a
// longer one.
std::vector<Vector2> CrowdStart(int count) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> x(2.0f, kArenaW - 2.0f);
  std::uniform_real_distribution<float> y(2.0f, kArenaH - 2.0f);
  std::vector<Vector2> at;
  while (static_cast<int>(at.size()) < count) {
    // Braces evaluate from left to right, so x is drawn before y.
    const Vector2 p{x(rng), y(rng)};
    bool clear = true;
    for (const Box& w : ArenaWalls()) {
      // Being clear on one axis is enough. The pillar at (20, 20), 2 by 12, rules out points
      // within 2 in x and 7 in y: (23, 20) is kept, (21.5, 26) is not.
      clear = clear && (std::abs(p.x - w.centre.x) > w.size.x / 2 + 1 || std::abs(p.y - w.centre.y) > w.size.y / 2 + 1);
    }
    if (clear) at.push_back(p);
  }
  return at;
}

// The target circles the arena's middle at 3 m/s, a brisk player's pace:
// a new cell, and so a new field, every dozen steps or so.
Vector2 TargetAt(int step) {
  // The angle is time times speed over radius, 3/16 radian per second. Step 0 gives (56, 32), and
  // a full round takes about 33.5 s, so the 400 steps of a run cover roughly a quarter of it. The
  // circle passes clear of the pillars.
  const float t = static_cast<float>(step) * 0.02f * (3.0f / 16.0f);
  return {kArenaW / 2 + 16.0f * std::cos(t), kArenaH / 2 + 16.0f * std::sin(t)};
}

void BM_CrowdStep(benchmark::State& state) {
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine(prefs, device);
  const int count = static_cast<int>(state.range(0));
  engine.RegisterScene("crowd", [count](Scene& scene) {
    for (const Box& w : ArenaWalls()) {
      GameObject* o = scene.CreateObject("Wall");
      o->transform.SetPosition(w.centre);
      o->AddComponent<BoxCollider2D>()->size = w.size;
    }
    for (Vector2 p : CrowdStart(count)) {
      GameObject* o = scene.CreateObject("Enemy");
      o->layer = PhysicsLayer::Enemy;
      o->transform.SetPosition(p);
      o->AddComponent<Rigidbody2D>();
      o->AddComponent<CircleCollider2D>()->radius = kAgentRadius;
      auto* agent = o->AddComponent<NavAgent>();
      agent->speed = kAgentSpeed;
      agent->radius = kAgentRadius;
      agent->updateRotation = false;
      agent->updateUpAxis = false;
    }
  });
  engine.LoadSceneNow("crowd");
  // Collected once, as nothing in this scene destroys an agent.
  std::vector<NavAgent*> agents = engine.ActiveScene()->FindObjectsOfType<NavAgent>();
  int step = 0;
  auto tick = [&] {
    // `step` runs on from the warm-up into the timed loop, so the target never jumps back.
    const Vector2 target = TargetAt(step++);
    for (NavAgent* a : agents) a->SetDestination(target);
    engine.Tick(Time::fixedDeltaTime);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) tick();
  for (auto _ : state) tick();
}
BENCHMARK(BM_CrowdStep)->Arg(1000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

// The questions an arena asks of its physics each frame (an explosion's
// reach, the bot's line of fire, its nearest enemy) among N enemies with
// bodies and N projectile triggers.
void BM_PhysicsQueries(benchmark::State& state) {
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine(prefs, device);
  const int count = static_cast<int>(state.range(0));
  engine.RegisterScene("queries", [count](Scene& scene) {
    for (const Box& w : ArenaWalls()) {
      GameObject* o = scene.CreateObject("Wall");
      o->transform.SetPosition(w.centre);
      o->AddComponent<BoxCollider2D>()->size = w.size;
    }
    // Both groups come from one call. A second call would repeat the same sequence and put every
    // projectile exactly on an enemy.
    const std::vector<Vector2> at = CrowdStart(2 * count);
    for (int i = 0; i < 2 * count; ++i) {
      GameObject* o = scene.CreateObject(i < count ? "Enemy" : "Magic");
      o->layer = i < count ? PhysicsLayer::Enemy : PhysicsLayer::PlayerProjectile;
      o->transform.SetPosition(at[static_cast<std::size_t>(i)]);
      // The first half are solid enemies with bodies; the second half are small triggers without
      // one.
      if (i < count) o->AddComponent<Rigidbody2D>();
      auto* c = o->AddComponent<CircleCollider2D>();
      c->radius = i < count ? kAgentRadius : 0.1f;
      c->isTrigger = i >= count;
    }
  });
  engine.LoadSceneNow("queries");
  // The only tick. The timed loop does not advance the scene, so every pass asks the same
  // questions of the same standing crowd.
  engine.Tick(Time::fixedDeltaTime);
  Scene& scene = *engine.ActiveScene();
  const std::uint32_t enemies = Physics2D::LayerBit(PhysicsLayer::Enemy);
  std::size_t found = 0;
  for (auto _ : state) {
    // Three queries make one iteration, so the time shown is their sum. This one looks at all
    // layers, the other two at enemies only.
    found += Physics2D::OverlapCircle(scene, {kArenaW / 2, kArenaH / 2}, 3.0f, Physics2D::kAllLayers).size();
    found += Physics2D::Raycast(scene, {1, 1}, {1, 0.7f}, 60.0f, enemies).has_value();
    found += Physics2D::Nearest(scene, {kArenaW / 2, kArenaH / 2}, 20.0f, enemies) != nullptr;
  }
  // Uses the total, so the compiler cannot drop the queries as work without effect.
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PhysicsQueries)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The yardstick for BM_CrowdStep: the same walls, starting places, radius, speed, target and
// number of steps, but with no engine, components or path finding around the solver.
void BM_RawBox2DCrowd(benchmark::State& state) {
  b2World world({0, 0});
  for (const Box& w : ArenaWalls()) {
    b2BodyDef def;
    def.position = {w.centre.x, w.centre.y};
    b2PolygonShape shape;
    // SetAsBox takes half extents. The body keeps the default type, static, so the walls do not
    // move.
    shape.SetAsBox(w.size.x / 2, w.size.y / 2);
    world.CreateBody(&def)->CreateFixture(&shape, 0.0f);
  }
  // The world owns the bodies; these pointers are good while it lives and are not deleted here.
  std::vector<b2Body*> bodies;
  for (Vector2 p : CrowdStart(static_cast<int>(state.range(0)))) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Contacts can push the circles but not spin them.
    def.fixedRotation = true;
    def.position = {p.x, p.y};
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = kAgentRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    // CreateFixture clones the shape, so the local circle may go out of scope afterwards.
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }
  int step = 0;
  // Straight at the target: the least an agent can do.
  auto tick = [&] {
    const Vector2 target = TargetAt(step++);
    for (b2Body* b : bodies) {
      b2Vec2 d = b2Vec2(target.x, target.y) - b->GetPosition();
      // Normalize leaves a vector of almost no length as it is, so a body right on the target gets
      // a speed near zero and not a division by zero.
      d.Normalize();
      // The velocity is overwritten each step, so pushes from earlier contacts do not build up in
      // it.
      b->SetLinearVelocity(kAgentSpeed * d);
    }
    // 0.02 s matches the step TargetAt assumes; 8 and 3 are the velocity and position iterations.
    world.Step(0.02f, 8, 3);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) tick();
  for (auto _ : state) tick();
}
BENCHMARK(BM_RawBox2DCrowd)->Arg(1000)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

// --- Triggers: projectiles against enemies ------------------------------------

struct TriggerScene {
  std::vector<OverlapItem> triggers;
  std::vector<OverlapItem> solids;
  LayerMatrix layers;
};

// 500 enemies and the walls; the projectiles spread over the arena, and a
// burst of 1,000 of them at one point on an enemy.
TriggerScene MakeTriggerScene(int projectiles) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> x(1.0f, kArenaW - 1.0f);
  std::uniform_real_distribution<float> y(1.0f, kArenaH - 1.0f);
  std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
  TriggerScene scene;
  // Projectiles ignore one another. The burst alone holds 499,500 pairs of projectiles lying on
  // the same point.
  scene.layers.IgnoreLayerCollision(PhysicsLayer::PlayerProjectile, PhysicsLayer::PlayerProjectile);
  // One numbering runs through both lists, so no slot repeats: enemies take 0 to 499, the eight
  // walls 500 to 507, and projectiles start at 508.
  int slot = 0;
  const Vector2 burst{40.0f, 32.0f};
  // The first enemy stands on the burst point, so every projectile of the burst overlaps it.
  scene.solids.push_back(
      {ColliderShape::Capsule(burst - Vector2{0, 0.3f}, burst + Vector2{0, 0.3f}, 0.35f), PhysicsLayer::Enemy, slot++});
  for (int i = 1; i < 500; ++i) {
    const Vector2 p{x(rng), y(rng)};
    scene.solids.push_back(
        {ColliderShape::Capsule(p - Vector2{0, 0.3f}, p + Vector2{0, 0.3f}, 0.35f), PhysicsLayer::Enemy, slot++});
  }
  for (const Box& w : ArenaWalls()) {
    scene.solids.push_back({ColliderShape::Box(w.centre, w.size * 0.5f), PhysicsLayer::Wall, slot++});
  }
  // With 4000 projectiles, 1000 burst and 3000 are spread; with 1000 or fewer, all of them burst.
  const int bursting = std::min(1000, projectiles);
  for (int i = 0; i < projectiles; ++i) {
    const Vector2 p = i < bursting ? burst : Vector2{x(rng), y(rng)};
    const float a = turn(rng);
    // The extents are halves, so a projectile is 0.4 by 0.16, turned by the unit vector of its
    // angle.
    scene.triggers.push_back(
        {ColliderShape::Box(p, {0.2f, 0.08f}, {std::cos(a), std::sin(a)}), PhysicsLayer::PlayerProjectile, slot++});
  }
  return scene;
}

void BM_TriggerGrid(benchmark::State& state) {
  const TriggerScene scene = MakeTriggerScene(static_cast<int>(state.range(0)));
  TriggerGrid grid;
  std::vector<OverlapPair> pairs;
  for (auto _ : state) {
    // clear() keeps the capacity, so after the first passes the loop no longer pays for the
    // vector's growth.
    pairs.clear();
    grid.FindOverlaps(scene.triggers, scene.solids, scene.layers, pairs);
    benchmark::DoNotOptimize(pairs.data());
  }
  // The count from the last pass. BM_TriggerNaive reports the same counter, so the two results can
  // be set side by side.
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_TriggerGrid)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Gives AllPairsOverlaps the same scene as the grid. 4000 triggers and 508 solids make 2,032,000
// combinations.
void BM_TriggerNaive(benchmark::State& state) {
  const TriggerScene scene = MakeTriggerScene(static_cast<int>(state.range(0)));
  std::vector<OverlapPair> pairs;
  for (auto _ : state) {
    pairs.clear();
    AllPairsOverlaps(scene.triggers, scene.solids, scene.layers, pairs);
    benchmark::DoNotOptimize(pairs.data());
  }
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_TriggerNaive)->Arg(4000)->Unit(benchmark::kMicrosecond);

// --- Flow field -------------------------------------------------------------------

void BM_FlowField(benchmark::State& state) {
  std::vector<ColliderShape> walls;
  for (const Box& w : ArenaWalls()) walls.push_back(ColliderShape::Box(w.centre, w.size * 0.5f));
  NavGrid grid;
  // Cells of 1 m over 80 by 64 m. The grid is built once, outside the loop, so only the field is
  // timed.
  grid.Build({{0, 0}, {kArenaW, kArenaH}}, 1.0f, walls);
  FlowField field;
  int i = 0;
  for (auto _ : state) {
    // The goal alternates between columns 70 and 10, starting with 70, so no build has the same
    // goal as the one before it.
    field.Build(grid, (i++ & 1) ? 10 : 70, 32);
    // Reading one distance keeps the build's result in use.
    benchmark::DoNotOptimize(field.Distance(0, 0));
  }
}
BENCHMARK(BM_FlowField)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
