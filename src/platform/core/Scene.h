#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace gelbound {

class AudioSystem;
class CopyRemap;
class Engine;
class OperationRegistry;
class PreferenceStore;

// What a scene's objects reach of the engine that runs it. The engine's own
// worlds (sound, the widgets) go through these, so they need not know the
// engine, which sits above them.
struct SceneHost {
  Engine& engine;
  PreferenceStore& prefs;
  AudioSystem& audio;
  OperationRegistry& operations;
};

// Per-scene machinery that lives beside the objects (the physics world,
// navigation fields). Made on first use through Scene::Service<T>(), at any
// time; the engine's fixed step names the ones it steps (Engine::FixedStep).
class SceneService {
 public:
  virtual ~SceneService() = default;
  // `object` has just moved to another parent (or to none), its subtree with it.
  virtual void OnReparented(GameObject& /*object*/) {}
};

// One loaded scene: its objects (in creation order), its templates, and the
// lifecycle of their components.
class Scene {
 public:
  Scene(std::string name, SceneHost host);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Unloading: every live component gets OnDisable and OnDestroy, once.
  // The engine calls it while the scene is still the active one.
  void Unload();
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& GetEngine() const { return host_.engine; }
  PreferenceStore& Prefs() const { return host_.prefs; }
  AudioSystem& Audio() const { return host_.audio; }
  OperationRegistry& Operations() const { return host_.operations; }

  // A new active object (a child of `parent` when given). A child of a
  // template is part of that template.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A new template root: held inactive, never called, copied by Instantiate.
  GameObject* CreateTemplate(std::string name);
  // A deep copy of `original`'s tree. References that pointed inside the tree
  // point inside the copy; others are kept. A template's copy is active; its
  // components get Awake and OnEnable before this returns.
  GameObject* Instantiate(const GameObject* original, Vector3 position, Rotation rotation, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  // The object and its children as they are now go at the end of the frame;
  // an object put under one of them before then goes too. Templates stay.
  void Destroy(GameObject* object);
  // Ends the life of `copy`, a copy of `original`, as Destroy would (its
  // OnDisables, then its OnDestroys, here and now) but keeps the object:
  // switched off, out of every search and of the fingerprint, until Renew.
  // False, changing nothing, when the copy's tree no longer has the shape of
  // the original's (a child or a component added or taken away): such a
  // copy is for Destroy. ObjectPool is the one caller.
  bool Retire(GameObject& copy, const GameObject& original);
  // Makes a retired copy of `original` what Instantiate(original, position,
  // rotation) makes: every field taken anew from the original (references
  // into its tree pointed into the copy's), placed, then woken as a new copy
  // is, Awake and Start included. False when a component's class cannot
  // take its fields anew: the copy stays retired, for Destroy.
  bool Renew(GameObject& copy, const GameObject& original, Vector3 position, Rotation rotation);

  // Active objects not being destroyed. A name with "/" is a path from a
  // root object ("/a" is the root named a).
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // First component that passes `match`, in creation order; templates and
  // objects being destroyed never.
  Component* FindComponent(const std::function<bool(Component&)>& match, bool includeInactive) const;
  // The first T in creation order (a search by type, as the game's
  // components make every frame: the components of each type asked for are
  // kept in a list of their own, so a search walks only those).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : ComponentsOf<T>()) {
      if (Findable(*c, includeInactive)) return static_cast<T*>(c);
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : ComponentsOf<T>()) {
      if (Findable(*c, includeInactive)) found.push_back(static_cast<T*>(c));
    }
    return found;
  }
  // Every object, templates and retired copies too, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto service = std::make_unique<T>(*this);
      it = services_.emplace(typeid(T), service.get()).first;
      serviceOrder_.push_back(std::move(service));
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Driven by the engine, in the order of a frame.
  void Start();
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void FlushDestroyed();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();
  // Checks the scene's own bookkeeping: every object resolves through its
  // handle, parents and children agree, and exactly the components of
  // non-template objects are called. The reason for the first fault, or "".
  std::string Validate() const;
  // A fingerprint of the live objects (names, active flags, positions,
  // rotations, scales, in creation order): two runs that played the same
  // give the same number, which is how determinism is checked.
  std::uint64_t StateHash() const;

  // Hooks run once the scene has started; before that it is being built.
  bool IsLive() const { return live_started_; }
  // The scene is going: its hooks run for the last time.
  bool IsUnloading() const { return unloading_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // The called components that are T, in creation order; the list is made
  // at the first search for T and kept as components come and go.
  template <class T>
  const std::vector<Component*>& ComponentsOf() const {
    auto [it, fresh] = byType_.try_emplace(typeid(T));
    if (fresh) {
      it->second.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
      for (Component* c : live_) {
        if (it->second.isInstance(*c)) it->second.components.push_back(c);
      }
    }
    return it->second.components;
  }
  static bool Findable(const Component& c, bool includeInactive);

  GameObject* NewObject(std::string name, bool isTemplate, GameObject* parent);
  GameObject* CopyTree(const GameObject& source, GameObject* copyParent, CopyRemap& remap);
  bool RefillTree(GameObject& copy, const GameObject& source, CopyRemap& remap);
  // Tells the services what depends on the tree (which body a collider is under).
  void NotifyReparented(GameObject& object);
  void MarkDestroyed(GameObject& object);
  void Free(std::vector<GameObject*>& dying);
  void OnComponentAttached(Component& component);
  void OnActiveChanged(GameObject& object);
  void AwakeAndEnable(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

  std::string name_;
  SceneHost host_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> live_;           // components of non-template objects, creation order
  std::vector<Component*> fixedUpdaters_;  // the part of live_ with a FixedUpdate, in its order
  std::vector<Component*> updaters_;       // the part of live_ with an Update, in its order
  struct TypeList {
    bool (*isInstance)(const Component&) = nullptr;
    std::vector<Component*> components;  // a part of live_, in its order
  };
  mutable std::unordered_map<std::type_index, TypeList> byType_;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> destroyQueue_;  // every object marked, parents before children
  std::unordered_map<std::type_index, SceneService*> services_;
  std::vector<std::unique_ptr<SceneService>> serviceOrder_;
  bool live_started_ = false;
  bool unloading_ = false;
};

}  // namespace gelbound
