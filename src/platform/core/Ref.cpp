/*
 * Binds references to their object's handle, which is what lets them read as null later.
 */
#include "platform/core/Ref.h"

#include "platform/core/GameObject.h"

namespace gelbound {

ObjectRef::ObjectRef(GameObject* object) : handle_(object ? object->Handle() : ObjectHandle{}) {}

ComponentRefBase::ComponentRefBase(Component* component) { Assign(component); }

void ComponentRefBase::Assign(Component* component) {
  component_ = component;
  owner_ = component ? component->gameObject()->Handle() : ObjectHandle{};
}

void RefVisitor::operator()(ComponentRefBase& ref) {
  Component* component = ref.getBase();
  if (!component) return;
  // The visitor may swap the pointer; Assign then stores the new owner's handle with it.
  VisitComponent(component);
  ref.Assign(component);
}

}  // namespace gelbound
