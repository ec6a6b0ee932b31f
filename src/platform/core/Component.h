#pragma once

#include <memory>

#include "platform/core/NotCopied.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Collider2D;
class Collision2D;
class Engine;
class GameObject;
class PreferenceStore;
class Scene;
class Transform;

// A behaviour on a scene object. Every hook is optional; the engine calls
// them in this order: Awake (once, when the object is first active), then
// OnEnable; Start once before the first FixedUpdate or Update (for a
// component enabled later, after that enabling); then FixedUpdate each
// physics step and Update each frame while the component is enabled and its
// object active. Timed behaviour reads Time::deltaTime, which is scaled by
// Time::timeScale, so a paused game stands still.
class Component {
 public:
  Component() = default;
  // A copy carries the fields and the enabled flag, never the lifecycle
  // state; the engine gives it its owner.
  Component(const Component& other) = default;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // A copy of every field; the engine fixes the owner and the references.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Lists every ObjectRef / Ref<T> field, so copies of templates can be remapped.
  virtual void VisitRefs(RefVisitor& /*visit*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // Delivered after the physics step that began the contact.
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  // After every physics step in which a trigger overlaps, the first one
  // included (after its OnTriggerEnter2D).
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  // After the physics step that ended the contact, or at once when the other
  // side is switched off or destroyed.
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  // At the end of the frame in which the object was destroyed, or when the scene goes.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  Scene& GetScene() const;
  Engine& GetEngine() const;
  PreferenceStore& Prefs() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, started or about to be, and on an active object.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  // Where the scene has got with this component; a copy starts afresh.
  struct Lifecycle {
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool inStartQueue = false;
  };
  NotCopied<Lifecycle> life_;
};

// Gives a component class its Clone: `class Foo : public ComponentOf<Foo>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace gelbound
