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

}  // namespace gelbound
