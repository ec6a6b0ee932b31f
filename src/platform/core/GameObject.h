#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/core/Transform.h"

namespace gelbound {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and
// its components. Objects are made and destroyed through their Scene.
class GameObject {
 public:
  GameObject(Scene* scene, std::string name, bool isTemplate);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31
  Transform transform{this};
  // Shown and tapped, but no part of what the game simulates (a way from a
  // run's panel to its replay): the state hash leaves it and everything
  // under it out, so a run hashes the same with it as before it was there.
  bool outsideState = false;

  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent, and not a template.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Made from a template: held inactive by the scene and copied by Instantiate.
  bool IsTemplate() const { return isTemplate_; }
  // Destroy was asked; the object goes at the end of the frame.
  bool IsDestroyed() const { return destroyPending_; }
  // A copy whose life has ended, kept by its scene to be made new again
  // (Scene::Retire): switched off, and found by no search.
  bool IsRetired() const { return retired_; }

  ObjectHandle Handle() const { return handle_; }
  Scene& GetScene() const { return *scene_; }

  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>();
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object or any descendant, depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform.children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The names from the root down, joined by "/".
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  // Active by its own flag and its parent's state, as it should be marked.
  bool ActiveByTree() const;
  void MarkActiveInHierarchy(std::vector<GameObject*>& changed);

  Scene* scene_;
  ObjectHandle handle_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_;
  bool destroyPending_ = false;
  bool retired_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace gelbound
