#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace gelbound {

GameObject::GameObject(Scene* scene, std::string name_, bool isTemplate)
    : name(std::move(name_)), scene_(scene), handle_(ObjectTable::Register(this)), isTemplate_(isTemplate) {}

GameObject::~GameObject() { ObjectTable::Unregister(handle_); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

// The whole subtree changes first, then its hooks run top-down, so a
// parent's OnEnable finds its children active. A hook that changes the tree
// again has its own hooks called there; each object is then told its state
// as it is when its turn comes, which calls nothing twice.
bool GameObject::ActiveByTree() const {
  const Transform* parent = transform.parent();
  return !isTemplate_ && activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = ActiveByTree();
  if (now == activeInHierarchy_) return;
  if (transform.children().empty()) {  // most objects, and every new one: no list to make
    activeInHierarchy_ = now;
    scene_->OnActiveChanged(*this);
    return;
  }
  std::vector<GameObject*> changed;
  MarkActiveInHierarchy(changed);
  for (GameObject* object : changed) scene_->OnActiveChanged(*object);
}

void GameObject::MarkActiveInHierarchy(std::vector<GameObject*>& changed) {
  const bool now = ActiveByTree();
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (Transform* child : transform.children()) child->gameObject()->MarkActiveInHierarchy(changed);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(c);
}

std::string GameObject::Path() const {
  const Transform* parent = transform.parent();
  return parent ? parent->gameObject()->Path() + "/" + name : name;
}

}  // namespace gelbound
