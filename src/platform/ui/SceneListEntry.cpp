/*
 * Numbers entries from one counter shared by all scenes and list kinds.
 */
#include "platform/ui/SceneListEntry.h"

#include <atomic>

namespace gelbound {

std::uint64_t SceneListEntry::NextSequence() {
  static std::atomic<std::uint64_t> next{0};
  // Relaxed order suffices for handing out distinct numbers.
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace gelbound
