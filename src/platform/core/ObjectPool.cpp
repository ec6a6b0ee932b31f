/*
 * Lends out copies of templates and keeps the returned ones for reuse. Take makes room under a
 * limit, renews a retired copy or instantiates a new one, and records a lease at the copy's handle
 * slot. GiveBack finds that lease, ends it and retires the copy into its template's list, where
 * Renewed looks first next time.
 */
#include "platform/core/ObjectPool.h"

#include <cassert>

namespace gelbound {

GameObject* ObjectPool::Take(const GameObject* original, Vector3 position, Rotation rotation, PoolLimit limit) {
  assert(original && "Take of a null template");
  // A live original may go before its copies come back: only a template's are kept.
  if (!original->IsTemplate()) return scene_.Instantiate(original, position, rotation);
  Limited* limited = limit.most > 0 ? &LimitNamed(limit.name) : nullptr;
  if (limited) MakeRoom(*limited, limit.most);
  GameObject* copy = Renewed(original, position, rotation);
  if (!copy) copy = scene_.Instantiate(original, position, rotation);
  const ObjectHandle handle = copy->Handle();
  if (leases_.size() <= handle.index) leases_.resize(handle.index + 1);
  leases_[handle.index] = {handle.generation, original, limited};
  if (limited) {
    limited->taken.push_back(handle);
    ++limited->inUse;
  }
  return copy;
}

void ObjectPool::GiveBack(GameObject* copy) {
  if (!copy || copy->IsDestroyed()) return;
  Lease* lease = LeaseOf(copy->Handle());
  if (!lease) {
    scene_.Destroy(copy);
    return;
  }
  // Copied out before the lease is cleared, as Retire and the list of kept copies both need it.
  const GameObject* original = lease->original;
  if (lease->limited) --lease->limited->inUse;
  *lease = {};
  if (scene_.Retire(*copy, *original)) {
    retired_[original].push_back(copy->Handle());
  } else {
    scene_.Destroy(copy);
  }
}

// Leases keep pointers to the entry returned here; an unordered_map leaves its elements in place
// when it grows, so they stay good.
ObjectPool::Limited& ObjectPool::LimitNamed(std::string_view name) {
  const auto found = limits_.find(name);
  return found != limits_.end() ? found->second : limits_.emplace(std::string(name), Limited{}).first->second;
}

// With most at 3 and three live copies in use, the oldest goes back, inUse drops to 2 and the copy
// Take is making becomes the third.
void ObjectPool::MakeRoom(Limited& limited, std::size_t most) {
  while (limited.inUse >= most && !limited.taken.empty()) {
    const ObjectHandle handle = limited.taken.front();
    limited.taken.pop_front();
    Lease* lease = LeaseOf(handle);
    if (!lease) continue;  // given back already
    GameObject* copy = ObjectTable::Resolve(handle);
    if (copy && !copy->IsDestroyed()) {
      GiveBack(copy);
    } else {  // destroyed while in use
      --limited.inUse;
      *lease = {};
    }
  }
}

GameObject* ObjectPool::Renewed(const GameObject* original, Vector3 position, Rotation rotation) {
  const auto found = retired_.find(original);
  if (found == retired_.end()) return nullptr;
  std::vector<ObjectHandle>& kept = found->second;
  while (!kept.empty()) {
    GameObject* copy = ObjectTable::Resolve(kept.back());
    // Popped before it is tried, so a copy that is gone or cannot be renewed is not met again.
    kept.pop_back();
    if (!copy || copy->IsDestroyed()) continue;
    if (scene_.Renew(*copy, *original, position, rotation)) return copy;
    scene_.Destroy(copy);
  }
  return nullptr;
}

ObjectPool::Lease* ObjectPool::LeaseOf(ObjectHandle handle) {
  if (handle.index >= leases_.size()) return nullptr;
  Lease& lease = leases_[handle.index];
  // A cleared lease has generation 0, as a default handle does; the test of original keeps the two
  // from matching.
  return lease.generation == handle.generation && lease.original ? &lease : nullptr;
}

}  // namespace gelbound
