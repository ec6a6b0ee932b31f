#pragma once

#include <array>
#include <cstdint>

namespace gelbound {

// The engine's one random source. Seeded from the clock unless a seed is
// given, so a seeded run repeats exactly.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  static void InitFromClock();
  // A whole number in [a, b): never b. Gives a when b <= a.
  static int Range(int a, int b);
  // A real number in [a, b]: either end can come up.
  static float Range(float a, float b);
  // A real number in [0, 1], both ends possible.
  static float value();
  static std::uint32_t NextBits();
  // The whole generator, so that a replay can start where a run started.
  static std::array<std::uint32_t, 4> State();
  static void SetState(const std::array<std::uint32_t, 4>& state);

  // value() draws one of kUnitSteps + 1 equally likely steps from 0 to 1.
  static constexpr std::uint32_t kUnitSteps = 1u << 24;
  static float UnitFromStep(std::uint32_t step);
};

}  // namespace gelbound
