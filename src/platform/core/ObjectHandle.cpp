/*
 * Maps index and generation pairs to object pointers through one static table, which does not own
 * the objects. Registering reuses the most recently freed slot or appends one; unregistering
 * empties the slot and advances its generation, so resolving an older handle finds a mismatch and
 * gives null.
 */
#include "platform/core/ObjectHandle.h"

#include <cassert>
#include <vector>

namespace gelbound {

namespace {

struct Slot {
  GameObject* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle is null
  std::vector<std::uint32_t> freeSlots;
  std::uint32_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

ObjectHandle ObjectTable::Register(GameObject* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectHandle handle) {
  Table& t = TheTable();
  assert(Resolve(handle) != nullptr && "unregistering a dead handle");
  Slot& slot = t.slots[handle.index];
  slot.object = nullptr;
  // After this, a handle {5, 1} no longer matches slot 5, now at generation 2. Wrapping skips 0,
  // the generation of a default handle.
  if (++slot.generation == 0) slot.generation = 1;
  t.freeSlots.push_back(handle.index);
  --t.live;
}

GameObject* ObjectTable::Resolve(ObjectHandle handle) {
  const Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

std::uint32_t ObjectTable::LiveCount() { return TheTable().live; }

}  // namespace gelbound
