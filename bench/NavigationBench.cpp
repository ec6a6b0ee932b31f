/*
 * Measures one fixed step of a crowd steering after a moving target, and reports how many fields
 * the navigation world builds per simulated minute. Each tick takes the target from PlayerAt,
 * gives it to every agent and then advances the engine. The step number runs on from the warm-up
 * into the timed loop, so the target's path has no jump between them.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound {
namespace {

// --- A crowd chasing a player who dodges to and fro ---------------------------

constexpr float kWide = 60.0f;
constexpr float kHigh = 40.0f;
constexpr int kWarmUpSteps = 100;
// The count is fixed because the load depends on where the player is: every run covers the same
// stretch of the path, with its five steps up the arena.
constexpr int kMeasuredSteps = 1500;  // 30 s of play

struct Wall {
  Vector2 centre, size;
};

// The border and a few pillars between the crowd and the player.
std::vector<Wall> Walls() {
  // The border's inner faces lie on 0, kWide and kHigh. The 2 m of extra length closes the
  // corners.
  return {{{kWide / 2, -0.5f}, {kWide + 2, 1}},
          {{kWide / 2, kHigh + 0.5f}, {kWide + 2, 1}},
          {{-0.5f, kHigh / 2}, {1, kHigh + 2}},
          {{kWide + 0.5f, kHigh / 2}, {1, kHigh + 2}},
          {{20, 12}, {2, 10}},
          {{20, 28}, {2, 10}},
          {{40, 20}, {8, 2}}};
}

// The player strafes 4 m left and right at 5 m/s, and every 6 s steps a
// metre up the arena: back over the same cells all the time, now and then
// onto new ones.
Vector2 PlayerAt(int step) {
  const float t = static_cast<float>(step) * Time::fixedDeltaTime;
  // asin(sin(x)) folds a growing phase into a triangle wave between -π/2 and π/2, which gives
  // constant speed between sharp turns. At t = 0.8 s the phase is π/2 and strafe is 4, at 1.6 s it
  // is 0, at 2.4 s it is -4, and the cycle closes at 3.2 s.
  const float strafe = 4.0f * std::asin(std::sin(t * 5.0f / 4.0f * 1.5707963f)) / 1.5707963f;
  // x stays between 41 and 49, and y goes from 8 to 13 over the run, below the pillar at y = 20.
  return {kWide * 0.75f + strafe, 8.0f + std::floor(t / 6.0f)};
}

void BM_CrowdChasingADodgingPlayer(benchmark::State& state) {
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine(prefs, device);
  const int count = static_cast<int>(state.range(0));
  engine.RegisterScene("crowd", [count](Scene& scene) {
    for (const Wall& w : Walls()) {
      GameObject* o = scene.CreateObject("Wall");
      o->transform.SetPosition(w.centre);
      o->AddComponent<BoxCollider2D>()->size = w.size;
    }
    NavigationWorld& navigation = scene.Service<NavigationWorld>();
    // One metre past the inner faces on each side, so the area takes in the full thickness of the
    // border walls.
    navigation.SetArea({-1, -1}, {kWide + 1, kHigh + 1});
    navigation.SetCellSize(0.5f);  // as fine as an arena's
    std::mt19937 rng(4321);
    std::uniform_real_distribution<float> y(2.0f, kHigh - 2.0f);
    // The crowd starts left of the pillars at x = 20 while the player stays beyond x = 41, so the
    // pillars stand between them.
    std::uniform_real_distribution<float> x(2.0f, 15.0f);
    for (int i = 0; i < count; ++i) {
      GameObject* o = scene.CreateObject("Enemy");
      o->layer = PhysicsLayer::Enemy;
      o->transform.SetPosition(Vector2{x(rng), y(rng)});
      o->AddComponent<Rigidbody2D>();
      o->AddComponent<CircleCollider2D>()->radius = 0.3f;
      auto* agent = o->AddComponent<NavAgent>();
      agent->speed = 2.5f;
      agent->radius = 0.3f;
      agent->stoppingDistance = 1.0f;
      agent->updateRotation = false;
      agent->updateUpAxis = false;
    }
  });
  engine.LoadSceneNow("crowd");
  Scene& scene = *engine.ActiveScene();
  // Collected once, as nothing in this scene destroys an agent.
  std::vector<NavAgent*> agents = scene.FindObjectsOfType<NavAgent>();
  int step = 0;
  auto tick = [&] {
    // The target is set before the tick, so each step already steers by the player's new place.
    const Vector2 player = PlayerAt(step++);
    for (NavAgent* a : agents) a->SetDestination(player);
    engine.Tick(Time::fixedDeltaTime);
  };
  for (int i = 0; i < kWarmUpSteps; ++i) tick();
  // Read after the warm-up, so that only builds from the timed steps are counted.
  const long builtBefore = scene.Service<NavigationWorld>().fieldsBuilt();
  for (auto _ : state) tick();
  // 1500 steps of 0.02 s are half a minute, so 40 builds would show as 80 per minute.
  const double minutes = static_cast<double>(state.iterations()) * Time::fixedDeltaTime / 60.0;
  state.counters["builds/min"] =
      static_cast<double>(scene.Service<NavigationWorld>().fieldsBuilt() - builtBefore) / minutes;
}
BENCHMARK(BM_CrowdChasingADodgingPlayer)->Arg(30)->Arg(100)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
