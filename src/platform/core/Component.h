#pragma once

#include <memory>
#include <type_traits>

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

// A behaviour on a scene object. Every hook is optional. The contracts:
//
// Order. Awake runs once, when the object is first active in a live scene;
// OnEnable follows whenever the component becomes enabled on an active
// object. When a subtree becomes active at once (SetActive(true), a copy from
// Instantiate, the scene starting), every object in it is marked active
// first, then the hooks run parents before children, each object's
// components in the order they were added: a parent's OnEnable finds its
// children active (though not yet awake). Start runs once, before the
// component's first FixedUpdate or Update. Each physics step runs every
// FixedUpdate (Time::deltaTime is the step), then the physics, whose
// contacts are delivered after it; each frame runs every Update
// (Time::deltaTime is the frame's time, scaled by Time::timeScale).
//
// What a hook may do. Anything to any object: make, Instantiate, Destroy,
// SetActive, SetParent, enable, load a scene. Instantiate wakes the copy at
// once (its Awake and OnEnable have run when it returns; Start waits for the
// next step or frame). Destroy takes effect at the end of the frame: until
// then the object is whole, IsDestroyed() is true, and no search, contact or
// call reaches it. A scene load waits for the end of the frame too.
//
// What a hook may keep. A GameObject* or Component* from a callback (the
// other side of a contact, a search result) is good until the end of the
// frame; to keep one longer hold an ObjectRef or Ref<T>, which reads as null
// once its object is gone. A Collision2D is good during the call only.
//
// Contacts go to every enabled component of both objects, each told of the
// other, in this order after a step: solid contacts begun, solid contacts
// ended, trigger overlaps begun (each followed by its first stay) and
// staying, trigger overlaps ended. An object switched off or destroyed by an
// earlier callback hears nothing more. A collider switched off or destroyed
// ends its contacts at once: the other side hears the exit while it is
// still whole, and its own object too if it stays active.
//
// Going. OnDisable runs when the component is disabled, its object or a
// parent deactivated, and before OnDestroy. OnDestroy runs at the end of the
// frame Destroy was called in, once every OnDisable of the objects going has
// run; it may leave effects behind (made or Instantiated anywhere; one put
// under a dying object goes with it, in the same flush). Unloading a scene
// runs OnDisable, then OnDestroy, for every component that woke, while
// SceneManager::GetActiveScene() is still that scene; objects its hooks make
// get no hooks and go with it, and no contact is delivered.
class Component {
 public:
  Component() = default;
  // A copy carries the fields and the enabled flag, never the lifecycle
  // state; the engine gives it its owner.
  Component(const Component& other) = default;
  virtual ~Component() = default;

  // A copy of every field; the engine fixes the owner and the references.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Takes every field of `original`, a component of the same class, as a
  // copy would, keeping its owner and what the engine keeps about it; false,
  // changing nothing, for a class whose fields cannot be assigned. This is
  // how a kept copy is made new again (ObjectPool).
  virtual bool Refill(const Component& original) = 0;
  // Lists every ObjectRef / Ref<T> field, so copies of templates can be remapped.
  virtual void VisitRefs(RefVisitor& /*visit*/) {}

  // Once, when the object is first active.
  virtual void Awake() {}
  // Each time the component becomes enabled on an active object.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first FixedUpdate or Update.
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
  // The application going to the background (true) and back; then quitting.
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

 protected:
  // For Refill only: the fields and the enabled flag, never the owner or
  // the lifecycle state.
  Component& operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
  }

 private:
  friend class GameObject;
  friend class Scene;
  template <class Derived, class Base>
  friend class ComponentOf;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  // Whether the class has its own FixedUpdate / Update, so that each step
  // walks only the components that do something in it.
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  // Where the scene has got with this component; a copy starts afresh.
  struct Lifecycle {
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool inStartQueue = false;
    bool freed = false;  // its object is being freed: the scene's lists drop it
  };
  NotCopied<Lifecycle> life_;
};

// Gives a component class its Clone: `class Foo : public ComponentOf<Foo>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  ComponentOf() {
    this->hasFixedUpdate_ = !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
    this->hasUpdate_ = !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  bool Refill(const Component& original) override {
    if constexpr (std::is_copy_assignable_v<Derived>) {
      static_cast<Derived&>(*this) = static_cast<const Derived&>(original);
      return true;
    } else {
      return false;
    }
  }
};

}  // namespace gelbound
