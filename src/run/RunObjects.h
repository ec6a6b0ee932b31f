#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Scene;

// The small moves every run component makes with objects and templates.
namespace runkit {

// A copy of `original` at `position`, or null when no template is set
// (optional effects and sounds).
GameObject* Spawn(Scene& scene, const GameObject* original, Vector3 position, Rotation rotation = {});
// A pop-up number: a copy of `original` whose child "text" reads `text`.
GameObject* SpawnPopup(Scene& scene, const GameObject* original, Vector3 position, const std::string& text);
// A sound object: the template's pitch is set first, so the copy carries it.
GameObject* SpawnSound(Scene& scene, GameObject* original, float pitch, Vector3 position, Rotation rotation);
void SetShown(const ObjectRef& object, bool shown);
bool IsShown(const ObjectRef& object);

// Entry `index` of a scene-set list, or null when the list is shorter.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}
inline GameObject* Entry(const std::vector<ObjectRef>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}
inline GameObject* Entry(const std::vector<GameObject*>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace runkit
}  // namespace gelbound
