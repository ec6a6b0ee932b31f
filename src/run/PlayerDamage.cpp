#include "run/PlayerDamage.h"

#include <cmath>
#include <limits>

namespace gelbound {

int PlayerDamage(int incoming, int bufID, double defense) {
  int a = incoming;
  if (bufID == 1) a /= 2;
  // In double throughout, so that no defense value can overflow the int.
  const double left = a - std::trunc(defense / 100.0 * a);
  if (!(left > 0.0)) return 0;
  return left >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(left);
}

}  // namespace gelbound
