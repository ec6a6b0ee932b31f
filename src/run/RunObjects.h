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
// (optional effects). An object that ends by its timer (DestroyWithTimer:
// an effect, a pop-up) is a kept copy made new (ObjectPool).
GameObject* Spawn(Scene& scene, const GameObject* original, Vector3 position, Rotation rotation = {});
// A pop-up number: a copy of `original` whose child "text" reads `text`.
// Beyond WorldWidget::kMostPopups at once, the oldest pop-up number is the
// one made new: no more are kept than can be shown.
GameObject* SpawnPopup(Scene& scene, const GameObject* original, Vector3 position, const std::string& text);
// A sound template sounds as its copy would (AudioSource::PlayAsCopy), with
// no copy made; none when no template is set.
void PlaySound(const GameObject* original);
// The same after the template's pitch is set, so it carries it.
void PlaySound(GameObject* original, float pitch);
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
