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

// A collider's outline in its body's frame. On the body's own object that
// is its own frame, exactly; on a child it is found from the world, and
// rounding makes it wobble as the body moves, so it counts as changed only
// beyond kChildShapeSlack.
constexpr float kChildShapeSlack = 1e-4f;

ColliderShape BodyFrameShape(const Collider2D& collider, const b2Body* body, bool onBodyObject) {
  if (onBodyObject || !body) {
    const ColliderShape local = collider.LocalShape();
    return TurnOf(collider.transform()).mirrored ? local.Placed({}, Rotation{0.0f, true}) : local;
  }
  const b2Vec2 p = body->GetPosition();
  const float degrees = body->GetAngle() * 180.0f / std::numbers::pi_v<float>;
  return collider.WorldShape().Placed({-p.x, -p.y}, Rotation{}).Placed({}, Rotation{-degrees});
}

bool Near(Vector2 u, Vector2 v) {
  return std::abs(u.x - v.x) <= kChildShapeSlack && std::abs(u.y - v.y) <= kChildShapeSlack;
}

bool NearlySame(const ColliderShape& s, const ColliderShape& t) {
  return s.kind() == t.kind() && Near(s.a(), t.a()) && Near(s.b(), t.b()) && Near(s.halfExtents(), t.halfExtents()) &&
         Near(s.axis(), t.axis()) && std::abs(s.radius() - t.radius()) <= kChildShapeSlack;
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
    auto [it, fresh] = world_.touching_.try_emplace(PairKey(a->id_, b->id_));
    if (fresh) it->second.pair = world_.PairOf(*a, *b);
    if (++it->second.fixturePairs > 1 || !fresh) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 p = contact->GetManifold()->pointCount > 0
                         ? manifold.points[0]
                         : 0.5f * (contact->GetFixtureA()->GetBody()->GetPosition() +
                                   contact->GetFixtureB()->GetBody()->GetPosition());
    world_.pending_.push_back({it->second.pair, ContactKind::CollisionEnter, {p.x, p.y}});
  }

  void EndContact(b2Contact* contact) override {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    const std::uint64_t key = PairKey(a->id_, b->id_);
    auto it = world_.touching_.find(key);
    if (it != world_.touching_.end() && --it->second.fixturePairs == 0) world_.untouched_.push_back(key);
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
  // Colliders already standing on this object or below it, with no nearer
  // body, move onto it next step.
  AdoptColliders(*rb.gameObject());
}

void PhysicsWorld2D::AdoptColliders(GameObject& object) {
  for (Collider2D* c : object.GetComponents<Collider2D>()) {
    if (c->slot_ >= 0) Reattach(*c);
  }
  for (Transform* child : object.transform.children()) AdoptColliders(*child->gameObject());
}

// The body a collider belongs to: the nearest one in the world on its
// object or above it. None makes it a wall.
Rigidbody2D* PhysicsWorld2D::NearestBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>()) {
      if (rb->body_) return rb;
    }
  }
  return nullptr;
}

void PhysicsWorld2D::Reattach(Collider2D& c) {
  Rigidbody2D* rb = NearestBody(c);
  if (rb == c.rigidbody_) return;
  DestroyFixtures(c);
  c.rigidbody_ = rb;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (rb.index_ < 0) return;
  // The body takes the fixtures with it; its colliders (wherever they have
  // moved since) go to the next body up, or stand alone, from the next step.
  std::vector<Collider2D*> carried;
  for (Collider2D* c : slots_) {
    if (!c || c->rigidbody_ != &rb) continue;
    c->fixtureCount_ = 0;
    c->body_ = nullptr;
    c->rigidbody_ = nullptr;
    carried.push_back(c);
  }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  for (Collider2D* c : carried) c->rigidbody_ = NearestBody(*c);
  rb.moveTarget_.reset();
  rb.movedThisStep_ = false;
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
  c.rigidbody_ = NearestBody(c);
  c.staticSolid_ = IsStaticSolid(c);
  if (c.staticSolid_) ++staticVersion_;
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
  if (c.slot_ < 0) return;
  if (c.staticSolid_) ++staticVersion_;
  std::vector<PendingContact> ended = TakeContactsOf(c);
  DestroyFixtures(c);
  slots_[static_cast<std::size_t>(c.slot_)] = nullptr;
  freeSlots_.push_back(c.slot_);
  const std::uint32_t id = c.id_;
  c.slot_ = -1;
  c.id_ = 0;
  c.rigidbody_ = nullptr;
  // The collider has left, but is whole until the end of the frame: the
  // other sides hear their exits now (after the contact being handed out, if
  // any), its own object too while it stays active. An unloading scene tells
  // nobody.
  if (scene_.IsUnloading()) return;
  for (const PendingContact& contact : ended) {
    const bool selfIsA = contact.pair.idA == id;
    departures_.push_back({&c, selfIsA ? contact.pair.slotB : contact.pair.slotA,
                           selfIsA ? contact.pair.idB : contact.pair.idA, contact.kind});
  }
  if (!delivering_) DeliverDepartures();
}

void PhysicsWorld2D::DeliverDepartures() {
  const bool wasDelivering = delivering_;
  delivering_ = true;
  // The hooks may switch off more colliders; their exits join the list.
  for (std::size_t i = 0; i < departures_.size(); ++i) {
    const Departure d = departures_[i];
    if (!IsLive(d.otherSlot, d.otherId)) continue;
    Collider2D& other = *slots_[static_cast<std::size_t>(d.otherSlot)];
    Notify(other, *d.gone, d.kind, {});
    if (Present(d.otherSlot, d.otherId)) Notify(*d.gone, other, d.kind, {});
  }
  departures_.clear();
  delivering_ = wasDelivering;
}

PhysicsWorld2D::ContactPair PhysicsWorld2D::PairOf(const Collider2D& a, const Collider2D& b) const {
  return {PairKey(a.id_, b.id_), a.slot_, b.slot_, a.id_, b.id_};
}

// Every contact the collider is in, as ends to deliver; those begun this
// step and not yet heard end unheard.
std::vector<PhysicsWorld2D::PendingContact> PhysicsWorld2D::TakeContactsOf(const Collider2D& c) {
  std::vector<PendingContact> ended;
  const auto involves = [&](const ContactPair& p) { return p.idA == c.id_ || p.idB == c.id_; };
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (!involves(it->second.pair)) {
      ++it;
      continue;
    }
    if (!EnterPending(it->first)) ended.push_back({it->second.pair, ContactKind::CollisionExit, {}});
    it = touching_.erase(it);
  }
  std::erase_if(lastTriggerPairs_, [&](const ContactPair& p) {
    if (!involves(p)) return false;
    if (!EnterPending(p.key)) ended.push_back({p, ContactKind::TriggerExit, {}});
    return true;
  });
  return ended;
}

// A contact begun this step but not yet handed out: it ends unheard.
bool PhysicsWorld2D::EnterPending(std::uint64_t key) const {
  for (std::size_t i = delivered_ + (delivering_ ? 1 : 0); i < pending_.size(); ++i) {
    const ContactKind kind = pending_[i].kind;
    if (pending_[i].pair.key == key && (kind == ContactKind::CollisionEnter || kind == ContactKind::TriggerEnter)) {
      return true;
    }
  }
  return false;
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

void PhysicsWorld2D::PushToBodies(float stepSeconds) {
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
    if (rb->moveTarget_) {
      MoveBody(*rb, *rb->moveTarget_, stepSeconds);
      rb->moveTarget_.reset();
    } else if (rb->bodyType != RigidbodyType2D::Static && body->GetLinearVelocity() != ToB2(rb->velocity)) {
      body->SetLinearVelocity(ToB2(rb->velocity));
    }
  }
}

// A moving body goes there through the step, meeting what stands between;
// a static one is put there.
void PhysicsWorld2D::MoveBody(Rigidbody2D& rb, Vector2 target, float stepSeconds) {
  if (rb.bodyType == RigidbodyType2D::Static || stepSeconds <= 0.0f) {
    Transform& t = rb.transform();
    t.SetPosition({target.x, target.y, t.position().z});
    rb.syncedPosition_ = PlaceOf(t);
    rb.body_->SetTransform(ToB2(rb.syncedPosition_), rb.body_->GetAngle());
    return;
  }
  rb.body_->SetLinearVelocity(ToB2((target - rb.syncedPosition_) / stepSeconds));
  rb.movedThisStep_ = true;
}

void PhysicsWorld2D::PushColliders() {
  // Objects moved between parents may have changed whose body a collider is.
  if (scene_.HierarchyVersion() != hierarchyVersion_) {
    hierarchyVersion_ = scene_.HierarchyVersion();
    for (Collider2D* c : slots_) {
      if (c) Reattach(*c);
    }
  }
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
    const bool onBodyObject = !c->rigidbody_ || c->rigidbody_->gameObject() == &object;
    const ColliderShape shape = BodyFrameShape(*c, c->rigidbody_ ? c->rigidbody_->body_ : nullptr, onBodyObject);
    const bool same = onBodyObject ? shape == c->fixtureShape_ : NearlySame(shape, c->fixtureShape_);
    if (c->fixtureCount_ == 0 || !same) {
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

void PhysicsWorld2D::Step(float stepSeconds) {
  PushToBodies(stepSeconds);
  PushColliders();
  world_->Step(stepSeconds, kVelocityIterations, kPositionIterations);
  ForgetUntouched();
  PullFromBodies();
  FindTriggerContacts();
  Deliver();
}

// Solid pairs whose last fixture pair stopped touching, and that did not
// touch again within the step, have ended.
void PhysicsWorld2D::ForgetUntouched() {
  for (std::uint64_t key : untouched_) {
    auto it = touching_.find(key);
    if (it == touching_.end() || it->second.fixturePairs != 0) continue;
    pending_.push_back({it->second.pair, ContactKind::CollisionExit, {}});
    touching_.erase(it);
  }
  untouched_.clear();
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
    if (rb->movedThisStep_) {
      // A move lasts one step; the body goes on at the velocity it had.
      rb->movedThisStep_ = false;
      continue;
    }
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
    const Collider2D& a = *slots_[static_cast<std::size_t>(o.trigger)];
    const Collider2D& b = *slots_[static_cast<std::size_t>(o.other)];
    // One object never touches itself, nor one body.
    if (a.gameObject() == b.gameObject() || (a.rigidbody_ && a.rigidbody_ == b.rigidbody_)) continue;
    triggerPairs_.push_back(PairOf(a, b));
  }
  std::sort(triggerPairs_.begin(), triggerPairs_.end(),
            [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });

  // Both lists sorted: a pair only now has begun, one only then has ended.
  auto last = lastTriggerPairs_.begin();
  for (const ContactPair& p : triggerPairs_) {
    for (; last != lastTriggerPairs_.end() && last->key < p.key; ++last) {
      pending_.push_back({*last, ContactKind::TriggerExit, {}});
    }
    if (last != lastTriggerPairs_.end() && last->key == p.key) {
      ++last;
    } else {
      pending_.push_back({p, ContactKind::TriggerEnter, {}});
    }
    pending_.push_back({p, ContactKind::TriggerStay, {}});
  }
  for (; last != lastTriggerPairs_.end(); ++last) pending_.push_back({*last, ContactKind::TriggerExit, {}});
  lastTriggerPairs_.swap(triggerPairs_);
}

// --- Delivery -------------------------------------------------------------------

bool PhysicsWorld2D::Present(int slot, std::uint32_t id) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return false;
  const Collider2D* c = slots_[static_cast<std::size_t>(slot)];
  return c && c->id_ == id;
}

bool PhysicsWorld2D::IsLive(int slot, std::uint32_t id) const {
  return Present(slot, id) && slots_[static_cast<std::size_t>(slot)]->IsActiveAndEnabled();
}

void PhysicsWorld2D::Deliver() {
  // Callbacks may add and remove colliders, but only a step adds contacts.
  // A contact begins or stays between two live sides (the second side hears
  // it though the first left in its callback); an end reaches each side
  // still live, the other only needing to be whole.
  delivering_ = true;
  for (delivered_ = 0; delivered_ < pending_.size(); ++delivered_) {
    const PendingContact contact = pending_[delivered_];
    const ContactPair& p = contact.pair;
    const bool ending = contact.kind == ContactKind::CollisionExit || contact.kind == ContactKind::TriggerExit;
    if (!Present(p.slotA, p.idA) || !Present(p.slotB, p.idB)) continue;
    if (!ending && (!IsLive(p.slotA, p.idA) || !IsLive(p.slotB, p.idB))) continue;
    Collider2D& a = *slots_[static_cast<std::size_t>(p.slotA)];
    Collider2D& b = *slots_[static_cast<std::size_t>(p.slotB)];
    if (IsLive(p.slotA, p.idA)) Notify(a, b, contact.kind, contact.point);
    if (IsLive(p.slotB, p.idB)) Notify(b, a, contact.kind, contact.point);
    DeliverDepartures();
  }
  pending_.clear();
  delivered_ = 0;
  delivering_ = false;
}

void PhysicsWorld2D::Notify(Collider2D& self, Collider2D& other, ContactKind kind, Vector2 point) {
  GameObject& object = *self.gameObject();
  Collision2D collision;
  collision.gameObject = other.gameObject();
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.rigidbody_;
  collision.point = point;
  // Components added by these calls hear from the next contact on.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    Component& component = *object.Components()[i];
    if (!component.IsEnabled()) continue;
    switch (kind) {
      case ContactKind::CollisionEnter: component.OnCollisionEnter2D(collision); break;
      case ContactKind::CollisionExit: component.OnCollisionExit2D(collision); break;
      case ContactKind::TriggerEnter: component.OnTriggerEnter2D(other); break;
      case ContactKind::TriggerStay: component.OnTriggerStay2D(other); break;
      case ContactKind::TriggerExit: component.OnTriggerExit2D(other); break;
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
