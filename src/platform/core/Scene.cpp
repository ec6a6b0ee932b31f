#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"

namespace gelbound {

// Points references that named a piece of the original tree at the copy.
// Templates are small trees: a list searched in order costs less than a map.
class CopyRemap : public RefVisitor {
 public:
  std::vector<std::pair<const GameObject*, GameObject*>> objects;
  std::vector<std::pair<const Component*, Component*>> components;

  void VisitObject(ObjectRef& ref) override {
    if (GameObject* copy = Lookup(objects, ref.get())) ref = ObjectRef(copy);
  }
  void VisitComponent(Component*& component) override {
    if (Component* copy = Lookup(components, component)) component = copy;
  }

 private:
  template <class T>
  static T* Lookup(const std::vector<std::pair<const T*, T*>>& pairs, const T* original) {
    if (!original) return nullptr;
    for (const auto& [from, to] : pairs) {
      if (from == original) return to;
    }
    return nullptr;
  }
};

Scene::Scene(std::string name, SceneHost host) : name_(std::move(name)), host_(host) {}

void Scene::Unload() {
  if (unloading_) return;
  unloading_ = true;
  // A hook may make objects (an effect left where something vanished);
  // they go with the rest, unwoken, so only the objects there were are called.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto& components = objects_[i]->components_;
    for (std::size_t k = 0; k < components.size(); ++k) {
      if (components[k]->life_->enabledCalled) DisableComponent(*components[k]);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    auto& components = objects_[i]->components_;
    for (std::size_t k = 0; k < components.size(); ++k) {
      if (components[k]->life_->awoken) components[k]->OnDestroy();
    }
  }
}

Scene::~Scene() {
  Unload();
  live_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  startQueue_.clear();
  destroyQueue_.clear();
  byType_.clear();
  // Unlinked first, so no object meets a parent or child already freed.
  for (auto& object : objects_) {
    object->transform.parent_ = nullptr;
    object->transform.children_.clear();
  }
  objects_.clear();
  serviceOrder_.clear();
}

GameObject* Scene::NewObject(std::string name, bool isTemplate, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name), isTemplate));
  GameObject* object = objects_.back().get();
  if (parent) {
    object->transform.parent_ = &parent->transform;
    parent->transform.children_.push_back(&object->transform);
    // Made under a dying object (an OnDestroy leaving a spark on itself): it goes too.
    if (parent->destroyPending_) MarkDestroyed(*object);
  }
  object->RefreshActiveInHierarchy();
  return object;
}

void Scene::NotifyReparented(GameObject& object) {
  // A service made by another's answer is told from the next move on.
  const std::size_t count = serviceOrder_.size();
  for (std::size_t i = 0; i < count; ++i) serviceOrder_[i]->OnReparented(object);
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return NewObject(std::move(name), parent && parent->IsTemplate(), parent);
}

GameObject* Scene::CreateTemplate(std::string name) { return NewObject(std::move(name), true, nullptr); }

GameObject* Scene::Instantiate(const GameObject* original, Transform* parent) {
  return Instantiate(original, original->transform.localPosition, original->transform.localRotation, parent);
}

GameObject* Scene::Instantiate(const GameObject* original, Vector3 position, Rotation rotation, Transform* parent) {
  assert(original && "Instantiate of a null template");
  CopyRemap remap;
  GameObject* root = CopyTree(*original, nullptr, remap);
  for (const auto& [source, copy] : remap.objects) {
    for (auto& c : copy->components_) c->VisitRefs(remap);
  }
  if (parent) root->transform.SetParent(parent, false);
  root->transform.SetPosition(position);
  root->transform.SetRotation(rotation);
  root->SetActive(original->IsTemplate() || original->activeSelf());
  return root;
}

// The copy is built switched off, so no hook sees a half-made tree.
GameObject* Scene::CopyTree(const GameObject& source, GameObject* copyParent, CopyRemap& remap) {
  GameObject* copy = NewObject(source.name, false, copyParent);
  copy->tag = source.tag;
  copy->layer = source.layer;
  copy->activeSelf_ = copyParent ? source.activeSelf_ : false;
  copy->transform.localPosition = source.transform.localPosition;
  copy->transform.localRotation = source.transform.localRotation;
  copy->transform.localScale = source.transform.localScale;
  copy->RefreshActiveInHierarchy();
  remap.objects.emplace_back(&source, copy);
  copy->components_.reserve(source.components_.size());
  for (const auto& c : source.components_) {
    std::unique_ptr<Component> clone = c->Clone();
    remap.components.emplace_back(c.get(), clone.get());
    copy->Attach(std::move(clone));
  }
  for (const Transform* child : source.transform.children()) CopyTree(*child->gameObject(), copy, remap);
  return copy;
}

namespace {

// The same classes of component in the same order, and children of the same shape.
bool SameShape(const GameObject& a, const GameObject& b) {
  const auto& ac = a.Components();
  const auto& bc = b.Components();
  if (ac.size() != bc.size() || a.transform.childCount() != b.transform.childCount()) return false;
  for (std::size_t k = 0; k < ac.size(); ++k) {
    const Component& ak = *ac[k];
    const Component& bk = *bc[k];
    if (typeid(ak) != typeid(bk)) return false;
  }
  for (int i = 0; i < a.transform.childCount(); ++i) {
    if (!SameShape(*a.transform.GetChild(i)->gameObject(), *b.transform.GetChild(i)->gameObject())) return false;
  }
  return true;
}

// The object and every one below it, parents first.
template <class F>
void ForEachInTree(GameObject& object, const F& visit) {
  visit(object);
  for (Transform* child : object.transform.children()) ForEachInTree(*child->gameObject(), visit);
}

}  // namespace

bool Scene::Retire(GameObject& copy, const GameObject& original) {
  assert(!copy.isTemplate_ && !copy.destroyPending_ && !copy.retired_ && "only a live copy retires");
  if (!SameShape(copy, original)) return false;
  copy.SetActive(false);
  ForEachInTree(copy, [](GameObject& o) {
    for (std::size_t k = 0; k < o.components_.size(); ++k) {
      if (o.components_[k]->life_->awoken) o.components_[k]->OnDestroy();
    }
  });
  // References to the life that ended read as null from now on, as they
  // would after Destroy; the next life wakes afresh.
  ForEachInTree(copy, [](GameObject& o) {
    o.retired_ = true;
    ObjectTable::Unregister(o.handle_);
    o.handle_ = ObjectTable::Register(&o);
    for (auto& c : o.components_) {
      c->life_->awoken = false;
      c->life_->started = false;
    }
  });
  return true;
}

bool Scene::Renew(GameObject& copy, const GameObject& original, Vector3 position, Rotation rotation) {
  assert(copy.retired_ && "only a retired copy is renewed");
  // An OnDestroy may have left something on the copy as it retired.
  if (!SameShape(copy, original)) return false;
  CopyRemap remap;
  if (!RefillTree(copy, original, remap)) return false;
  for (const auto& [source, renewed] : remap.objects) {
    for (auto& c : renewed->components_) c->VisitRefs(remap);
  }
  if (copy.transform.parent()) copy.transform.SetParent(nullptr, false);
  copy.transform.SetPosition(position);
  copy.transform.SetRotation(rotation);
  ForEachInTree(copy, [](GameObject& o) { o.retired_ = false; });
  copy.SetActive(original.IsTemplate() || original.activeSelf());
  return true;
}

// What CopyTree gives a new copy, given to a retired one; its root stays off
// until Renew wakes it.
bool Scene::RefillTree(GameObject& copy, const GameObject& source, CopyRemap& remap) {
  copy.name = source.name;
  copy.tag = source.tag;
  copy.layer = source.layer;
  if (copy.transform.parent()) copy.activeSelf_ = source.activeSelf_;
  copy.transform.localPosition = source.transform.localPosition;
  copy.transform.localRotation = source.transform.localRotation;
  copy.transform.localScale = source.transform.localScale;
  remap.objects.emplace_back(&source, &copy);
  for (std::size_t k = 0; k < source.components_.size(); ++k) {
    if (!copy.components_[k]->Refill(*source.components_[k])) return false;
    remap.components.emplace_back(source.components_[k].get(), copy.components_[k].get());
  }
  const auto& children = source.transform.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!RefillTree(*copy.transform.children()[i]->gameObject(), *children[i]->gameObject(), remap)) return false;
  }
  return true;
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  if (object->isTemplate_) {
    Debug::LogError("Destroy of template " + object->Path() + " refused: templates live as long as their scene");
    return;
  }
  MarkDestroyed(*object);
}

// Decided now, for the subtree as it is: a child moved away later still goes.
void Scene::MarkDestroyed(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(&object);
  for (Transform* child : object.transform.children()) MarkDestroyed(*child->gameObject());
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const auto findable = [](const GameObject& o) { return o.activeInHierarchy_ && !o.destroyPending_; };
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (const auto& object : objects_) {
      if (findable(*object) && object->name == nameOrPath) return object.get();
    }
    return nullptr;
  }
  const std::string_view path = nameOrPath.starts_with('/') ? nameOrPath.substr(1) : nameOrPath;
  const std::size_t split = path.find('/');
  const std::string_view rootName = path.substr(0, split);
  for (const auto& object : objects_) {
    if (object->transform.parent() || !findable(*object) || object->name != rootName) continue;
    if (split == std::string_view::npos) return object.get();
    const Transform* found = object->transform.Find(path.substr(split + 1));
    if (found && findable(*found->gameObject())) return found->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyPending_ && object->tag == tag) found.push_back(object.get());
  }
  return found;
}

Component* Scene::FindComponent(const std::function<bool(Component&)>& match, bool includeInactive) const {
  for (Component* c : live_) {
    if (c->owner_->destroyPending_ || c->owner_->retired_) continue;
    if (!includeInactive && !c->owner_->activeInHierarchy_) continue;
    if (match(*c)) return c;
  }
  return nullptr;
}

bool Scene::Findable(const Component& c, bool includeInactive) {
  const GameObject& owner = *c.owner_;
  return !owner.destroyPending_ && !owner.retired_ && (includeInactive || owner.activeInHierarchy_);
}

void Scene::OnComponentAttached(Component& component) {
  if (component.owner_->isTemplate_ || unloading_) return;
  live_.push_back(&component);
  if (component.hasFixedUpdate_) fixedUpdaters_.push_back(&component);
  if (component.hasUpdate_) updaters_.push_back(&component);
  for (auto& [type, list] : byType_) {
    if (list.isInstance(component)) list.components.push_back(&component);
  }
  if (live_started_ && component.owner_->activeInHierarchy_) AwakeAndEnable(component);
}

void Scene::OnActiveChanged(GameObject& object) {
  if (!live_started_ || unloading_) return;
  // A hook may add components (at the end of the list); call the ones there were.
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *object.components_[i];
    if (object.activeInHierarchy_) {
      AwakeAndEnable(c);
    } else if (c.life_->enabledCalled) {
      DisableComponent(c);
    }
  }
}

void Scene::AwakeAndEnable(Component& component) {
  if (!component.life_->awoken) {
    component.life_->awoken = true;
    component.Awake();
  }
  if (component.enabled_ && component.owner_->activeInHierarchy_ && !component.life_->enabledCalled) {
    EnableComponent(component);
  }
}

void Scene::EnableComponent(Component& component) {
  component.life_->enabledCalled = true;
  component.OnEnable();
  if (!component.life_->started && !component.life_->inStartQueue) {
    component.life_->inStartQueue = true;
    startQueue_.push_back(&component);
  }
}

void Scene::DisableComponent(Component& component) {
  component.life_->enabledCalled = false;
  component.OnDisable();
}

void Scene::Start() {
  live_started_ = true;
  // Objects made by these hooks get theirs as they are made.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& object = *objects_[i];
    if (!object.activeInHierarchy_) continue;
    for (std::size_t k = 0; k < object.components_.size(); ++k) AwakeAndEnable(*object.components_[k]);
  }
}

void Scene::RunPendingStarts() {
  // Start may enable or make more components; they join the queue's end.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (c->owner_->destroyPending_ || c->life_->started) {
      c->life_->inStartQueue = false;
      startQueue_[i] = nullptr;
      continue;
    }
    if (c->enabled_ && c->owner_->activeInHierarchy_) {
      c->life_->started = true;
      c->life_->inStartQueue = false;
      startQueue_[i] = nullptr;
      c->Start();
    }
  }
  std::erase(startQueue_, nullptr);
}

namespace {

inline bool Callable(const Component& c, const GameObject& owner) {
  return c.IsEnabled() && owner.activeInHierarchy() && !owner.IsDestroyed();
}

}  // namespace

void Scene::FixedUpdate() {
  const std::size_t count = fixedUpdaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = fixedUpdaters_[i];
    if (c->life_->started && Callable(*c, *c->owner_)) c->FixedUpdate();
  }
}

void Scene::Update() {
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c->life_->started && Callable(*c, *c->owner_)) c->Update();
  }
}

void Scene::FlushDestroyed() {
  if (destroyQueue_.empty()) return;
  // Hooks may destroy more, or make objects under dying ones: those join the
  // queue and get their hooks in the same flush, batch by batch. A hook may
  // add components to the object it is on: walk them by index.
  for (std::size_t done = 0; done < destroyQueue_.size();) {
    const std::size_t end = destroyQueue_.size();
    for (std::size_t i = done; i < end; ++i) {
      auto& components = destroyQueue_[i]->components_;
      for (std::size_t k = 0; k < components.size(); ++k) {
        if (components[k]->life_->enabledCalled) DisableComponent(*components[k]);
      }
    }
    for (std::size_t i = done; i < end; ++i) {
      auto& components = destroyQueue_[i]->components_;
      for (std::size_t k = 0; k < components.size(); ++k) {
        if (components[k]->life_->awoken) components[k]->OnDestroy();
      }
    }
    done = end;
  }
  std::vector<GameObject*> dying;
  dying.swap(destroyQueue_);
  Free(dying);
}

namespace {

// A set of addresses that may answer yes for one it does not hold, never no
// for one it does; small enough to stay in the cache while the lists are swept.
class DyingFilter {
 public:
  void Add(const void* address) {
    const std::size_t bit = Bit(address);
    words_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  bool MayHold(const void* address) const {
    const std::size_t bit = Bit(address);
    return (words_[bit / 64] >> (bit % 64)) & 1u;
  }

 private:
  static constexpr std::size_t kBits = std::size_t{1} << 16;
  static std::size_t Bit(const void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    return ((a >> 4) ^ (a >> 20)) & (kBits - 1);
  }
  std::vector<std::uint64_t> words_ = std::vector<std::uint64_t>(kBits / 64);
};

}  // namespace

// Every child of a dying object is dying, so cutting each dying object from
// a parent that stays leaves no link into freed memory.
void Scene::Free(std::vector<GameObject*>& dying) {
  for (GameObject* object : dying) {
    Transform* parent = object->transform.parent();
    if (parent && !parent->gameObject()->destroyPending_) object->transform.Detach();
  }
  for (GameObject* object : dying) {
    object->transform.parent_ = nullptr;
    object->transform.children_.clear();
  }
  // The lists are long and their entries cold: a filter of the dying by
  // address rules most entries out without reading them, and the flag on
  // the component (or object) decides the rest.
  DyingFilter filter;
  for (GameObject* object : dying) {
    filter.Add(object);
    for (auto& c : object->components_) {
      c->life_->freed = true;
      filter.Add(c.get());
    }
  }
  const auto gone = [&filter](const Component* c) { return filter.MayHold(c) && c->life_->freed; };
  std::erase_if(live_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(startQueue_, gone);
  for (auto& [type, list] : byType_) std::erase_if(list.components, gone);
  std::erase_if(objects_, [&filter](const std::unique_ptr<GameObject>& o) {
    return filter.MayHold(o.get()) && o->destroyPending_;
  });
}

std::string Scene::Validate() const {
  std::unordered_set<const Component*> called(live_.begin(), live_.end());
  if (called.size() != live_.size()) return "a component is listed twice";
  std::unordered_set<const Transform*> listed;
  std::size_t withParent = 0;
  std::size_t expected = 0;
  for (const auto& object : objects_) {
    const GameObject& o = *object;
    if (ObjectTable::Resolve(o.Handle()) != &o) return o.Path() + ": its handle does not resolve to it";
    if (o.scene_ != this) return o.Path() + ": belongs to another scene";
    if (const Transform* parent = o.transform.parent()) {
      ++withParent;
      if (parent->gameObject()->isTemplate_ != o.isTemplate_) return o.Path() + ": half in a template";
      if (parent->gameObject()->destroyPending_ && !o.destroyPending_) return o.Path() + ": outlives its parent";
    }
    for (const Transform* child : o.transform.children()) {
      if (child->parent() != &o.transform) return o.Path() + ": a child points at another parent";
      if (!listed.insert(child).second) return child->gameObject()->Path() + ": listed twice as a child";
    }
    for (const auto& c : o.components_) {
      if (c->owner_ != &o) return o.Path() + ": a component points at another object";
      if (o.isTemplate_ == called.contains(c.get())) {
        return o.Path() + (o.isTemplate_ ? ": a template component is called" : ": a component is never called");
      }
      expected += o.isTemplate_ ? 0 : 1;
    }
  }
  // Each child points back at its parent and is listed once: as many
  // listings as objects with a parent means every one is listed.
  if (listed.size() != withParent) return "an object is missing from its parent's children";
  if (expected != live_.size()) return "a called component has no object";
  for (const std::vector<Component*>* steps : {&fixedUpdaters_, &updaters_}) {
    for (const Component* c : *steps) {
      if (!called.contains(c)) return "a step list holds a component that is not called";
    }
  }
  for (const auto& [type, list] : byType_) {
    for (const Component* c : list.components) {
      if (!called.contains(c) || !list.isInstance(*c)) return "a search list holds a component not of its kind";
    }
  }
  return "";
}

namespace {

// FNV-1a, fed field by field.
class Fingerprint {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void Add(float value) { Add(&value, sizeof value); }
  void Add(const std::string& text) { Add(text.data(), text.size()); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

bool OutsideState(const GameObject& object) {
  for (const Transform* t = &object.transform; t; t = t->parent()) {
    if (t->gameObject()->outsideState) return true;
  }
  return false;
}

}  // namespace

std::uint64_t Scene::StateHash() const {
  Fingerprint print;
  for (const auto& object : objects_) {
    if (object->isTemplate_ || object->retired_ || OutsideState(*object)) continue;
    const Transform& t = object->transform;
    print.Add(object->name);
    const bool active = object->activeInHierarchy_;
    print.Add(&active, sizeof active);
    for (float v : {t.localPosition.x, t.localPosition.y, t.localPosition.z, t.localRotation.angle, t.localScale.x,
                    t.localScale.y}) {
      print.Add(v);
    }
    print.Add(&t.localRotation.mirrored, sizeof t.localRotation.mirrored);
  }
  return print.Value();
}

void Scene::BroadcastApplicationPause(bool paused) {
  const std::vector<Component*> components = live_;
  for (Component* c : components) {
    if (c->life_->awoken && c->owner_->activeInHierarchy_ && !c->owner_->destroyPending_) c->OnApplicationPause(paused);
  }
}

void Scene::BroadcastApplicationQuit() {
  const std::vector<Component*> components = live_;
  for (Component* c : components) {
    if (c->life_->awoken && c->owner_->activeInHierarchy_ && !c->owner_->destroyPending_) c->OnApplicationQuit();
  }
}

}  // namespace gelbound
