#pragma once

#include <cstdint>

namespace gelbound {

class GameObject;

// A reference to an object that may be destroyed: a slot index and the
// generation the slot had when the object was made. Once the object is
// destroyed the slot's generation moves on and the handle reads as null.
struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never a live generation

  bool operator==(const ObjectHandle&) const = default;
};

// The table every handle resolves through. Objects register when made and
// unregister when destroyed; slots are reused with a new generation.
class ObjectTable {
 public:
  static ObjectHandle Register(GameObject* object);
  static void Unregister(ObjectHandle handle);
  static GameObject* Resolve(ObjectHandle handle);
  static std::uint32_t LiveCount();
};

}  // namespace gelbound
