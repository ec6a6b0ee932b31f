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

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform.parent();
  const bool now = !isTemplate_ && activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  scene_->OnActiveChanged(*this);
  // A hook may rearrange children; walk the ones there were.
  const std::vector<Transform*> children = transform.children();
  for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy();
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
