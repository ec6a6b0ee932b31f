#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound {
namespace {

// The least a component can do each frame and each physics step.
class Ticker : public ComponentOf<Ticker> {
 public:
  int frames = 0;
  int steps = 0;
  void Update() override { ++frames; }
  void FixedUpdate() override { ++steps; }
};

// One 0.02 s frame (one physics step) over N objects with one Ticker each.
void BM_EngineFrame(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine(prefs, device);
  const int count = static_cast<int>(state.range(0));
  engine.RegisterScene("bench", [count](Scene& scene) {
    for (int i = 0; i < count; ++i) scene.CreateObject("o")->AddComponent<Ticker>();
  });
  engine.LoadSceneNow("bench");
  engine.Tick(0.02);
  for (auto _ : state) engine.Tick(0.02);
  // Two calls per component per frame, Update and FixedUpdate; shown as
  // seconds per call ("4n" is 4 ns).
  state.counters["per_call"] =
      benchmark::Counter(count * 2.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An arena's churn over N live objects: each frame 100 effects (an object
// with a child) are made from a template and 100 older ones destroyed, so
// the flush frees 200 objects among N.
void BM_DestroyFlush(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  MemoryPreferenceStore prefs;
  DesktopDevice device;
  Engine engine(prefs, device);
  const int count = static_cast<int>(state.range(0));
  GameObject* effect = nullptr;
  engine.RegisterScene("bench", [&](Scene& scene) {
    effect = scene.CreateTemplate("MagicDestroy");
    effect->AddComponent<Ticker>();
    scene.CreateObject("spark", effect)->AddComponent<Ticker>();
    for (int i = 0; i < count; ++i) scene.CreateObject("o")->AddComponent<Ticker>();
  });
  engine.LoadSceneNow("bench");
  Scene& scene = *engine.ActiveScene();
  std::vector<ObjectRef> effects;
  for (int i = 0; i < 200; ++i) effects.push_back(scene.Instantiate(effect));
  std::size_t oldest = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      scene.Destroy(effects[oldest].get());
      effects[oldest] = scene.Instantiate(effect);
      oldest = (oldest + 1) % effects.size();
    }
    engine.Tick(0.02);
  }
}
BENCHMARK(BM_DestroyFlush)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gelbound
