/*
 * Keeps one generator state for the whole program and draws all numbers from it. InitState spreads
 * a seed over the state's four words, NextBits steps it, and both Range overloads and value build
 * on NextBits. The same seed and the same order of calls give the same numbers, and State with
 * SetState resumes a sequence where it was saved.
 */
#include "platform/core/Random.h"

#include <chrono>

namespace gelbound {

namespace {

// xoshiro128** state; small, fast and good enough for a game.
struct GeneratorState {
  std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

GeneratorState& TheState() {
  static GeneratorState state;
  return state;
}

// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
  GeneratorState& st = TheState();
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix(x);
  const std::uint64_t b = SplitMix(x);
  st.s[0] = static_cast<std::uint32_t>(a);
  st.s[1] = static_cast<std::uint32_t>(a >> 32);
  st.s[2] = static_cast<std::uint32_t>(b);
  // An all-zero state would stay zero and yield nothing but zeros.
  st.s[3] = static_cast<std::uint32_t>(b >> 32) | 1u;  // never all zero
}

std::array<std::uint32_t, 4> Random::State() {
  const GeneratorState& st = TheState();
  return {st.s[0], st.s[1], st.s[2], st.s[3]};
}

void Random::SetState(const std::array<std::uint32_t, 4>& state) {
  for (std::size_t i = 0; i < state.size(); ++i) TheState().s[i] = state[i];
}

void Random::InitFromClock() {
  InitState(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint32_t Random::NextBits() {
  std::uint32_t* s = TheState().s;
  const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int a, int b) {
  // An empty range gives a without a draw, so the state does not move.
  if (b <= a) return a;
  // Widened first, since b - a can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  // For Range(1, 7) span is 6 and limit 4294967292, so the top four of the 2^32 values are drawn
  // again; r = 10 gives 1 + 10 % 6 = 5.
  std::uint64_t r;
  do {
    r = NextBits();
  } while (r >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

// 2^24 steps are exact in a float, so both ends come out exactly.
float Random::UnitFromStep(std::uint32_t step) { return static_cast<float>(step) / static_cast<float>(kUnitSteps); }

// Range leaves out its upper end, so the + 1 lets the last step, exactly 1, come up.
float Random::value() { return UnitFromStep(static_cast<std::uint32_t>(Range(0, static_cast<int>(kUnitSteps) + 1))); }

float Random::Range(float a, float b) {
  const float t = value();
  // At t = 1 the formula can miss b by rounding: from 1 to 1e-9, b - a rounds to -1 and the sum
  // would be 0.
  if (t >= 1.0f) return b;
  return a + (b - a) * t;
}

}  // namespace gelbound
