#pragma once

#include <benchmark/benchmark.h>

namespace gelbound {

// `frames` simulated frames of a busy arena, each followed by its top-up.
template <class Arena>
void WarmUp(Arena& arena, int frames) {
  for (int i = 0; i < frames; ++i) {
    arena.Frame();
    arena.TopUp();
  }
}

// Each frame timed; the top-up after it, which puts back what the frame
// took, is not.
template <class Arena>
void TimeFrames(benchmark::State& state, Arena& arena) {
  for (auto _ : state) {
    arena.Frame();
    state.PauseTiming();
    arena.TopUp();
    state.ResumeTiming();
  }
}

}  // namespace gelbound
