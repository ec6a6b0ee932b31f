#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ObjectHandle.h"
#include "platform/core/Scene.h"

namespace gelbound {

// At most `most` copies in use at once among those taken under `name`: one
// more takes back the one in use the longest first. No limit when `most` is 0.
struct PoolLimit {
  std::string_view name;
  std::size_t most = 0;
};

// Copies of templates kept for the next one asked: the short-lived objects
// a run makes by the hundred a second (effects, pop-up numbers) live and go
// as copies do, with no object made or freed for each. A copy given back
// retires (Scene::Retire); the next Take of its template renews it. Retired
// copies stay until the scene goes: each template keeps as many as it once
// had in use at the same time.
class ObjectPool : public SceneService {
 public:
  explicit ObjectPool(Scene& scene) : scene_(scene) {}

  // What Instantiate(original, position, rotation) gives, made from a
  // retired copy of the template when there is one. A copy of an object
  // that is no template is not the pool's: giving it back destroys it.
  GameObject* Take(const GameObject* original, Vector3 position, Rotation rotation, PoolLimit limit = {});
  // Ends the copy's life: kept for its template's next Take when it came
  // from Take and still has its template's shape, destroyed otherwise.
  void GiveBack(GameObject* copy);

 private:
  struct Limited {
    std::deque<ObjectHandle> taken;  // the longest in use first; some given back since
    std::size_t inUse = 0;
  };
  // What the pool knows of a copy in use, kept at its handle's slot.
  struct Lease {
    std::uint32_t generation = 0;  // the copy's handle's; 0 for no copy in use
    const GameObject* original = nullptr;
    Limited* limited = nullptr;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  Limited& LimitNamed(std::string_view name);
  // Gives back the longest in use until fewer than `most` are.
  void MakeRoom(Limited& limited, std::size_t most);
  GameObject* Renewed(const GameObject* original, Vector3 position, Rotation rotation);
  Lease* LeaseOf(ObjectHandle handle);

  Scene& scene_;
  std::unordered_map<const GameObject*, std::vector<ObjectHandle>> retired_;  // by template
  std::vector<Lease> leases_;                                                 // by handle slot
  std::unordered_map<std::string, Limited, NameHash, std::equal_to<>> limits_;
};

}  // namespace gelbound
