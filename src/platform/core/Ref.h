#pragma once

#include <vector>

#include "platform/core/ObjectHandle.h"

namespace gelbound {

class Component;

// A scene reference to an object: reads as null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: a reference is made from an object, as fields are set up
  ObjectRef(std::nullptr_t) {}    // NOLINT

  GameObject* get() const { return ObjectTable::Resolve(handle_); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }

 private:
  ObjectHandle handle_;
};

// A scene reference to a component; null once its object is destroyed.
class ComponentRefBase {
 public:
  Component* getBase() const { return ObjectTable::Resolve(owner_) ? component_ : nullptr; }

 protected:
  ComponentRefBase() = default;
  explicit ComponentRefBase(Component* component);
  void Assign(Component* component);

 private:
  friend class RefVisitor;
  ObjectHandle owner_;
  Component* component_ = nullptr;
};

template <class T>
class Ref : public ComponentRefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                              // NOLINT
  Ref(T* component) : ComponentRefBase(component) {}  // NOLINT

  T* get() const { return static_cast<T*>(getBase()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  Ref& operator=(T* component) {
    Assign(component);
    return *this;
  }
};

// Components list their reference fields once, through this visitor, so
// that copying a template can point references inside the copy at the copy.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void VisitObject(ObjectRef& ref) = 0;
  virtual void VisitComponent(Component*& component) = 0;

  void operator()(ObjectRef& ref) { VisitObject(ref); }
  void operator()(ComponentRefBase& ref);
  template <class T>
  void operator()(Ref<T>& ref) {
    (*this)(static_cast<ComponentRefBase&>(ref));
  }
  template <class T>
  void operator()(std::vector<T>& refs) {
    for (T& r : refs) (*this)(r);
  }
  template <class A, class B, class... Rest>
  void operator()(A& a, B& b, Rest&... rest) {
    (*this)(a);
    (*this)(b);
    ((*this)(rest), ...);
  }
};

}  // namespace gelbound
