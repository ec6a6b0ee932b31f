#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace gelbound {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinExtent = 0.005f;

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32 | b) : (std::uint64_t{b} << 32 | a);
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Most bodies are root objects, whose world place is their local one.
Vector2 PlaceOf(const Transform& t) { return t.parent() ? t.position().xy() : t.localPosition.xy(); }
Rotation TurnOf(const Transform& t) { return t.parent() ? t.rotation() : t.localRotation; }

// A body has no mirror: a mirrored object is its shape mirrored in the body
// frame, turned the other way.
float BodyAngleDegrees(const Rotation& r) { return r.mirrored ? -r.angle : r.angle; }

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

ColliderShape BodyFrameShape(const Collider2D& collider) {
  const ColliderShape local = collider.LocalShape();
  return TurnOf(collider.transform()).mirrored ? local.Placed({}, Rotation{0.0f, true}) : local;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D's callbacks: the layer matrix decides which fixtures meet, and
// beginnings are noted per collider pair (a capsule is three fixtures).
class PhysicsWorld2D::Listener : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld2D& world) : world_(world) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.layers_.Collides(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
  }

  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    auto [it, fresh] = world_.touching_.try_emplace(PairKey(a->id_, b->id_), 0);
    ++it->second;
    if (!fresh) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 p = contact->GetManifold()->pointCount > 0
                         ? manifold.points[0]
                         : 0.5f * (contact->GetFixtureA()->GetBody()->GetPosition() +
                                   contact->GetFixtureB()->GetBody()->GetPosition());
    world_.pending_.push_back({a->slot_, b->slot_, a->id_, b->id_, false, {p.x, p.y}});
  }

  void EndContact(b2Contact* contact) override {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    const std::uint64_t key = PairKey(a->id_, b->id_);
    auto it = world_.touching_.find(key);
    if (it != world_.touching_.end() && --it->second == 0) world_.untouched_.push_back(key);
  }

 private:
  PhysicsWorld2D& world_;
};

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene), listener_(std::make_unique<Listener>(*this)), world_(std::make_unique<b2World>(b2Vec2{0.0f, 0.0f})) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
  if (layers_.Collides(a, b) == collide) return;
  layers_.SetCollision(a, b, collide);
  for (Collider2D* c : slots_) {
    if (!c) continue;
    for (int i = 0; i < c->fixtureCount_; ++i) c->fixtures_[static_cast<std::size_t>(i)]->Refilter();
  }
}

// --- Registration -----------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  def.fixedRotation = true;
  def.position = ToB2(t.position().xy());
  rb.syncedPosition_ = t.position().xy();
  rb.syncedAngle_ = BodyAngleDegrees(t.rotation());
  def.angle = Radians(rb.syncedAngle_);
  def.linearVelocity = ToB2(rb.velocity);
  rb.body_ = world_->CreateBody(&def);
  rb.typeInWorld_ = rb.bodyType;
  rb.index_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  ApplyMass(rb);
  // Colliders already standing on this object move onto the body next step.
  for (Collider2D* c : rb.gameObject()->GetComponents<Collider2D>()) {
    if (c->slot_ < 0 || c->rigidbody_) continue;
    DestroyFixtures(*c);
    c->rigidbody_ = &rb;
  }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (rb.index_ < 0) return;
  for (Collider2D* c : rb.gameObject()->GetComponents<Collider2D>()) {
    if (c->rigidbody_ != &rb) continue;
    // The body takes the fixtures with it; the collider stands alone from the next step.
    c->fixtureCount_ = 0;
    c->body_ = nullptr;
    c->rigidbody_ = nullptr;
  }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  Rigidbody2D* last = bodies_.back();
  bodies_[static_cast<std::size_t>(rb.index_)] = last;
  last->index_ = rb.index_;
  bodies_.pop_back();
  rb.index_ = -1;
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
  if (freeSlots_.empty()) {
    c.slot_ = static_cast<int>(slots_.size());
    slots_.push_back(&c);
  } else {
    c.slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[static_cast<std::size_t>(c.slot_)] = &c;
  }
  // Never reused, so a collider that comes back begins its contacts anew.
  c.id_ = nextId_++;
  c.layer_ = c.gameObject()->layer;
  Rigidbody2D* rb = c.GetComponent<Rigidbody2D>();
  c.rigidbody_ = rb && rb->body_ ? rb : nullptr;
  c.staticSolid_ = IsStaticSolid(c);
  if (c.staticSolid_) ++staticVersion_;
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
  if (c.slot_ < 0) return;
  if (c.staticSolid_) ++staticVersion_;
  DestroyFixtures(c);
  slots_[static_cast<std::size_t>(c.slot_)] = nullptr;
  freeSlots_.push_back(c.slot_);
  c.slot_ = -1;
  c.id_ = 0;
  c.rigidbody_ = nullptr;
}

bool PhysicsWorld2D::IsStaticSolid(const Collider2D& c) const {
  return !c.isTrigger && (!c.rigidbody_ || c.rigidbody_->bodyType == RigidbodyType2D::Static);
}

// --- Before the step ----------------------------------------------------------

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
  rb.massInWorld_ = rb.mass;
  if (rb.bodyType != RigidbodyType2D::Dynamic) return;
  b2MassData data;
  data.mass = rb.mass > 0.0f ? rb.mass : 1.0f;
  data.center = {0.0f, 0.0f};
  data.I = 0.0f;
  rb.body_->SetMassData(&data);
}

void PhysicsWorld2D::PushToBodies() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (rb->gameObject()->IsDestroyed()) {
      if (body->IsEnabled()) body->SetEnabled(false);
      continue;
    }
    if (rb->bodyType != rb->typeInWorld_) {
      body->SetType(ToB2(rb->bodyType));
      rb->typeInWorld_ = rb->bodyType;
      ApplyMass(*rb);
    } else if (rb->mass != rb->massInWorld_) {
      ApplyMass(*rb);
    }
    const Transform& t = rb->transform();
    const Vector2 p = PlaceOf(t);
    const float angle = BodyAngleDegrees(TurnOf(t));
    if (p != rb->syncedPosition_ || angle != rb->syncedAngle_) {
      body->SetTransform(ToB2(p), Radians(angle));
      rb->syncedPosition_ = p;
      rb->syncedAngle_ = angle;
    }
    if (rb->bodyType != RigidbodyType2D::Static && body->GetLinearVelocity() != ToB2(rb->velocity)) {
      body->SetLinearVelocity(ToB2(rb->velocity));
    }
  }
}

void PhysicsWorld2D::PushColliders() {
  for (Collider2D* c : slots_) {
    if (!c) continue;
    GameObject& object = *c->gameObject();
    if (object.IsDestroyed()) {
      if (c->ownsBody_ && c->body_->IsEnabled()) c->body_->SetEnabled(false);
      continue;
    }
    if (object.layer != c->layer_) {
      c->layer_ = object.layer;
      for (int i = 0; i < c->fixtureCount_; ++i) c->fixtures_[static_cast<std::size_t>(i)]->Refilter();
    }
    if (const bool isStatic = IsStaticSolid(*c); isStatic != c->staticSolid_) {
      c->staticSolid_ = isStatic;
      ++staticVersion_;
    }
    if (c->isTrigger) {
      if (c->fixtureCount_ > 0) DestroyFixtures(*c);
      continue;
    }
    const ColliderShape shape = BodyFrameShape(*c);
    if (c->fixtureCount_ == 0 || shape != c->fixtureShape_) {
      if (c->staticSolid_ && c->fixtureCount_ > 0) ++staticVersion_;  // a wall changed its outline
      DestroyFixtures(*c);
      BuildFixtures(*c, shape);
    } else if (c->ownsBody_) {
      const Transform& t = c->transform();
      const b2Vec2 p = ToB2(t.position().xy());
      const float angle = Radians(BodyAngleDegrees(t.rotation()));
      if (p != c->body_->GetPosition() || angle != c->body_->GetAngle()) {
        c->body_->SetTransform(p, angle);
        ++staticVersion_;
      }
    }
  }
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c, const ColliderShape& shape) {
  if (c.rigidbody_) {
    c.body_ = c.rigidbody_->body_;
  } else {
    const Transform& t = c.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.position().xy());
    def.angle = Radians(BodyAngleDegrees(t.rotation()));
    c.body_ = world_->CreateBody(&def);
    c.ownsBody_ = true;
  }
  b2FixtureDef def;
  def.density = 0.0f;  // the body's mass is set whole, from Rigidbody2D::mass
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  auto add = [&](const b2Shape& s) {
    def.shape = &s;
    c.fixtures_[static_cast<std::size_t>(c.fixtureCount_++)] = c.body_->CreateFixture(&def);
  };
  auto addCircle = [&](Vector2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = std::max(radius, kMinExtent);
    add(circle);
  };
  switch (shape.kind()) {
    case ColliderShape::Kind::Circle:
      addCircle(shape.a(), shape.radius());
      break;
    case ColliderShape::Kind::Capsule: {
      // Box2D has no capsule: a box between two end circles.
      const Vector2 along = shape.b() - shape.a();
      b2PolygonShape box;
      box.SetAsBox(std::max(0.5f * along.Magnitude(), kMinExtent), std::max(shape.radius(), kMinExtent),
                   ToB2((shape.a() + shape.b()) * 0.5f), std::atan2(along.y, along.x));
      add(box);
      addCircle(shape.a(), shape.radius());
      addCircle(shape.b(), shape.radius());
      break;
    }
    case ColliderShape::Kind::Box: {
      b2PolygonShape box;
      const Vector2 h = shape.halfExtents();
      box.SetAsBox(std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), ToB2(shape.a()),
                   std::atan2(shape.axis().y, shape.axis().x));
      add(box);
      break;
    }
  }
  c.fixtureShape_ = shape;
  if (c.rigidbody_) ApplyMass(*c.rigidbody_);
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  if (c.fixtureCount_ == 0 && !c.ownsBody_) return;
  if (c.ownsBody_) {
    world_->DestroyBody(c.body_);
  } else {
    for (int i = 0; i < c.fixtureCount_; ++i) c.body_->DestroyFixture(c.fixtures_[static_cast<std::size_t>(i)]);
    if (c.rigidbody_) ApplyMass(*c.rigidbody_);
  }
  c.fixtureCount_ = 0;
  c.body_ = nullptr;
  c.ownsBody_ = false;
}

// --- The step -------------------------------------------------------------------

void PhysicsWorld2D::AfterFixedUpdate(float stepSeconds) {
  PushToBodies();
  PushColliders();
  world_->Step(stepSeconds, kVelocityIterations, kPositionIterations);
  for (std::uint64_t key : untouched_) {
    if (auto it = touching_.find(key); it != touching_.end() && it->second == 0) touching_.erase(it);
  }
  untouched_.clear();
  PullFromBodies();
  FindTriggerContacts();
  Deliver();
}

void PhysicsWorld2D::PullFromBodies() {
  for (Rigidbody2D* rb : bodies_) {
    const b2Body* body = rb->body_;
    if (rb->typeInWorld_ == RigidbodyType2D::Static || !body->IsEnabled()) continue;
    Transform& t = rb->transform();
    const b2Vec2 p = body->GetPosition();
    if (t.parent()) {
      t.SetPosition({p.x, p.y, t.position().z});
    } else {
      t.localPosition.x = p.x;
      t.localPosition.y = p.y;
    }
    rb->syncedPosition_ = PlaceOf(t);
    const b2Vec2 v = body->GetLinearVelocity();
    rb->velocity = {v.x, v.y};
  }
}

void PhysicsWorld2D::FindTriggerContacts() {
  triggerItems_.clear();
  solidItems_.clear();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Collider2D* c = slots_[i];
    if (c && c->isTrigger && !c->gameObject()->IsDestroyed()) {
      triggerItems_.push_back({c->WorldShape(), c->gameObject()->layer, static_cast<int>(i)});
    }
  }
  overlaps_.clear();
  if (!triggerItems_.empty()) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const Collider2D* c = slots_[i];
      if (c && !c->isTrigger && !c->gameObject()->IsDestroyed()) {
        solidItems_.push_back({c->WorldShape(), c->gameObject()->layer, static_cast<int>(i)});
      }
    }
    grid_.FindOverlaps(triggerItems_, solidItems_, layers_, overlaps_);
  }

  triggerPairs_.clear();
  for (const OverlapPair& o : overlaps_) {
    const Collider2D* a = slots_[static_cast<std::size_t>(o.trigger)];
    const Collider2D* b = slots_[static_cast<std::size_t>(o.other)];
    if (a->gameObject() == b->gameObject()) continue;  // one object never touches itself
    triggerPairs_.push_back({PairKey(a->id_, b->id_), o.trigger, o.other});
  }
  std::sort(triggerPairs_.begin(), triggerPairs_.end(),
            [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });

  // Begun: touching now and not at the last step (both lists sorted).
  keys_.clear();
  auto last = lastTriggerKeys_.begin();
  for (const TriggerPair& p : triggerPairs_) {
    keys_.push_back(p.key);
    while (last != lastTriggerKeys_.end() && *last < p.key) ++last;
    if (last != lastTriggerKeys_.end() && *last == p.key) continue;
    pending_.push_back({p.slotA, p.slotB, slots_[static_cast<std::size_t>(p.slotA)]->id_,
                        slots_[static_cast<std::size_t>(p.slotB)]->id_, true, {}});
  }
  lastTriggerKeys_.swap(keys_);
}

// --- Delivery -------------------------------------------------------------------

bool PhysicsWorld2D::IsLive(int slot, std::uint32_t id) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return false;
  const Collider2D* c = slots_[static_cast<std::size_t>(slot)];
  return c && c->id_ == id && c->IsActiveAndEnabled();
}

void PhysicsWorld2D::Deliver() {
  // Callbacks may add and remove colliders, but only a step adds contacts.
  for (const PendingContact& contact : pending_) {
    if (!IsLive(contact.slotA, contact.idA) || !IsLive(contact.slotB, contact.idB)) continue;
    Collider2D& a = *slots_[static_cast<std::size_t>(contact.slotA)];
    Collider2D& b = *slots_[static_cast<std::size_t>(contact.slotB)];
    Notify(a, b, contact);
    if (IsLive(contact.slotB, contact.idB)) Notify(b, a, contact);
  }
  pending_.clear();
}

void PhysicsWorld2D::Notify(Collider2D& self, Collider2D& other, const PendingContact& contact) {
  GameObject& object = *self.gameObject();
  Collision2D collision;
  collision.gameObject = other.gameObject();
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.rigidbody_;
  collision.point = contact.point;
  // Components added by these calls hear from the next contact on.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    Component& component = *object.Components()[i];
    if (!component.IsEnabled()) continue;
    if (contact.trigger) {
      component.OnTriggerEnter2D(other);
    } else {
      component.OnCollisionEnter2D(collision);
    }
  }
}

// --- What the overlay and navigation read ----------------------------------------

std::vector<ColliderView> PhysicsWorld2D::Colliders() const {
  std::vector<ColliderView> views;
  for (const Collider2D* c : slots_) {
    if (!c || c->gameObject()->IsDestroyed()) continue;
    views.push_back({c, c->WorldShape(), c->gameObject()->layer, c->isTrigger,
                     !c->rigidbody_ || c->rigidbody_->bodyType == RigidbodyType2D::Static});
  }
  return views;
}

std::vector<ColliderShape> PhysicsWorld2D::StaticSolidShapes() const {
  std::vector<ColliderShape> shapes;
  for (const Collider2D* c : slots_) {
    if (c && !c->gameObject()->IsDestroyed() && IsStaticSolid(*c)) shapes.push_back(c->WorldShape());
  }
  return shapes;
}

}  // namespace gelbound
