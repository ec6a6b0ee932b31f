#pragma once

#include <limits>

namespace gelbound {

// Sums of amounts read from texts (stacks, coins, experience): a sum beyond
// the 32-bit range stops at its end rather than wrapping to the other sign.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A whole number worked out wide, stopping at the ends of the int range.
inline int IntInRange(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A reward (coins, experience, crystals) as the profile can take it: worked
// out in a wide type, it is never below 0 (a reward takes nothing away) and
// stops at the largest int rather than wrapping.
inline int RewardInRange(double amount) { return amount > 0.0 ? IntInRange(amount) : 0; }

}  // namespace gelbound
