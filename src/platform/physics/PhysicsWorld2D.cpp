/*
 * Keeps a Box2D world in step with the scene's bodies and colliders, and turns touches into calls
 * on components. A step pushes transforms, velocities and outlines into Box2D, lets it solve,
 * pulls the results back, looks for trigger overlaps with a grid, then hands out the queued
 * contacts. Solid pairs come from Box2D's callbacks, trigger pairs from comparing this step's
 * sorted list with the last one; both are queued in pending_. Queued contacts name colliders by
 * slot and id, so one whose collider left during a callback is recognised and dropped.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace gelbound {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Floor for the radii and half-sizes given to Box2D, so that a flattened collider still makes a
// valid polygon: a box of 2 by 0 gets half-extents 1 and 0.005.
constexpr float kMinExtent = 0.005f;

// The smaller id goes in the high half, so the order of the arguments does not matter: ids 7 and 3
// give 3 << 32 | 7 either way.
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
  // The body carries only the negated angle of a mirrored object, so the mirroring itself has to
  // go into the shape.
  if (onBodyObject || !body) {
    const ColliderShape local = collider.LocalShape();
    return TurnOf(collider.transform()).mirrored ? local.Placed({}, Rotation{0.0f, true}) : local;
  }
  // Undoes the body's placing: the shift comes first, the turn second, hence two calls. On a body
  // at (2, 1) turned by 90 degrees, a world point (3, 1) goes to (1, 0), then to (0, -1).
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

// BuildFixtures stores the collider's address in every fixture it makes, and this casts it back
// unchecked. A fixture made elsewhere in this world would have to carry one too.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

}  // namespace

// Box2D's callbacks: the layer matrix decides which fixtures meet, and
// beginnings are noted per collider pair (a capsule is three fixtures).
class PhysicsWorld2D::Listener : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld2D& world) : world_(world) {}

  // Reads the layer noted in the entry, not the object's present one, so a changed layer counts
  // only once PushColliders has noted it and asked for refiltering.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.layers_.Collides(ColliderOf(a)->entry_->layer, ColliderOf(b)->entry_->layer);
  }

  // Box2D calls this in the middle of its step, while its world is locked, so the contact is only
  // noted here; components hear of it in Deliver.
  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    auto [it, fresh] = world_.touching_.try_emplace(PairKey(a->entry_->id, b->entry_->id));
    if (fresh) {
      it->second.pair = world_.PairOf(*a, *b);
      world_.CountContact(it->second.pair, 1);
    }
    // Only the first fixture pair of a new entry is a beginning: a capsule meeting a wall with all
    // three fixtures counts 1, 2, 3 and queues one enter. An entry that is not fresh may have
    // dropped to 0 and come back before ForgetUntouched ran; it goes on without a second enter.
    if (++it->second.fixturePairs > 1 || !fresh) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Without a manifold point, the middle between the two bodies' positions is given as the
    // place.
    const b2Vec2 p = contact->GetManifold()->pointCount > 0 ? manifold.points[0]
                                                            : 0.5f * (contact->GetFixtureA()->GetBody()->GetPosition() +
                                                                      contact->GetFixtureB()->GetBody()->GetPosition());
    world_.pending_.push_back({it->second.pair, ContactKind::CollisionEnter, {p.x, p.y}});
  }

  // Runs outside the step too, when fixtures or bodies are destroyed. Reaching 0 only lists the
  // pair, since its fixtures may touch again in the coming step; ForgetUntouched decides. The pair
  // may already be gone, because RemoveCollider takes a collider's contacts before it destroys the
  // fixtures.
  void EndContact(b2Contact* contact) override {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    const std::uint64_t key = PairKey(a->entry_->id, b->entry_->id);
    auto it = world_.touching_.find(key);
    if (it != world_.touching_.end() && --it->second.fixturePairs == 0) world_.untouched_.push_back(key);
  }

 private:
  PhysicsWorld2D& world_;
};

// Gravity is zero, so bodies move only by the velocities and moves given to them and by what they
// run into.
PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene),
      listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(b2Vec2{0.0f, 0.0f})) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
}

// Defaulted here because Listener is complete only in this file, and its owning pointer needs the
// whole type to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
  if (layers_.Collides(a, b) == collide) return;
  layers_.SetCollision(a, b, collide);
  // Box2D keeps the answer it got for fixtures already paired, so each fixture must be refiltered
  // for the new rule to reach them. Triggers have no fixtures; the matrix is handed to their
  // search anew each step.
  for (Collider2D* c : slots_) {
    if (!c) continue;
    for (int i = 0; i < c->entry_->fixtureCount; ++i) c->entry_->fixtures[static_cast<std::size_t>(i)]->Refilter();
  }
}

// --- Registration -----------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  // Contacts may push a body but not turn it: its angle follows the transform, and PullFromBodies
  // therefore reads no angle back.
  def.fixedRotation = true;
  def.position = ToB2(t.position().xy());
  // The synced values record what Box2D was last told. PushToBodies compares the transform with
  // them to notice that the object was moved outside the step.
  rb.entry_->syncedPosition = t.position().xy();
  rb.entry_->syncedAngle = BodyAngleDegrees(t.rotation());
  def.angle = Radians(rb.entry_->syncedAngle);
  def.linearVelocity = ToB2(rb.velocity);
  rb.entry_->body = world_->CreateBody(&def);
  rb.entry_->typeInWorld = rb.bodyType;
  rb.entry_->index = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  ApplyMass(rb);
  // Colliders already standing on this object or below it, with no nearer
  // body, move onto it next step.
  AdoptColliders(*rb.gameObject());
}

// Moved under another parent, the object's colliders may be under another body.
void PhysicsWorld2D::OnReparented(GameObject& object) {
  if (!object.IsTemplate()) AdoptColliders(object);
}

// Walks the whole subtree, even below objects with a body of their own: Reattach asks NearestBody
// for each collider, so those already on the right body are left alone. Colliders without a slot
// are skipped, as AddCollider looks up their body when they join.
void PhysicsWorld2D::AdoptColliders(GameObject& object) {
  for (const auto& component : object.Components()) {
    auto* c = dynamic_cast<Collider2D*>(component.get());
    if (c && c->entry_->slot >= 0) Reattach(*c);
  }
  for (Transform* child : object.transform.children()) AdoptColliders(*child->gameObject());
}

// The body a collider belongs to: the nearest one in the world on its
// object or above it. None makes it a wall.
Rigidbody2D* PhysicsWorld2D::NearestBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject()->Components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
      // A Rigidbody2D without a Box2D body is not in the world and is passed over. RemoveBody
      // relies on this to find the next body up.
      if (rb && rb->entry_->body) return rb;
    }
  }
  return nullptr;
}

// Only drops the fixtures; with a count of 0, PushColliders builds them on the new body in the
// next step. Solid pairs stay in touching_ meanwhile, so one that touches again in that step goes
// on without an exit and a new enter.
void PhysicsWorld2D::Reattach(Collider2D& c) {
  Rigidbody2D* rb = NearestBody(c);
  if (rb == c.entry_->rigidbody) return;
  DestroyFixtures(c);
  c.entry_->rigidbody = rb;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  if (rb.entry_->index < 0) return;
  // The body takes the fixtures with it; its colliders (wherever they have
  // moved since) go to the next body up, or stand alone, from the next step.
  std::vector<Collider2D*> carried;
  for (Collider2D* c : slots_) {
    if (!c || c->entry_->rigidbody != &rb) continue;
    // Destroying the body destroys its fixtures, so their pointers must be forgotten here and not
    // destroyed a second time. The ids stay, because Box2D reports the ended contacts through
    // EndContact, which reads them.
    c->entry_->fixtureCount = 0;
    c->entry_->body = nullptr;
    c->entry_->rigidbody = nullptr;
    carried.push_back(c);
  }
  world_->DestroyBody(rb.entry_->body);
  rb.entry_->body = nullptr;
  // Has to wait until the body pointer is null, or NearestBody would find the leaving body again.
  for (Collider2D* c : carried) c->entry_->rigidbody = NearestBody(*c);
  rb.entry_->moveTarget.reset();
  rb.entry_->movedThisStep = false;
  // The last body fills the gap, so removal needs no shifting: taking A from A, B, C leaves C, B
  // with C's index 0. If the leaving body is itself the last, the same lines write to its own
  // index, which is why -1 is set at the very end.
  Rigidbody2D* last = bodies_.back();
  bodies_[static_cast<std::size_t>(rb.entry_->index)] = last;
  last->entry_->index = rb.entry_->index;
  bodies_.pop_back();
  rb.entry_->index = -1;
}

// Makes no fixtures yet; PushColliders does at the next step, when it finds the count at 0. Empty
// slots are filled before the list grows, and a slot number stays the same while its collider is
// in the world.
void PhysicsWorld2D::AddCollider(Collider2D& c) {
  if (freeSlots_.empty()) {
    c.entry_->slot = static_cast<int>(slots_.size());
    slots_.push_back(&c);
  } else {
    c.entry_->slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[static_cast<std::size_t>(c.entry_->slot)] = &c;
  }
  // Never reused, so a collider that comes back begins its contacts anew.
  c.entry_->id = nextId_++;
  c.entry_->layer = c.gameObject()->layer;
  c.entry_->rigidbody = NearestBody(c);
  // Depends on the body found just above. staticVersion_ counts changes among static solids, and
  // RemoveCollider and PushColliders raise it as well.
  c.entry_->staticSolid = IsStaticSolid(c);
  if (c.entry_->staticSolid) ++staticVersion_;
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
  if (c.entry_->slot < 0) return;
  if (c.entry_->staticSolid) ++staticVersion_;
  // Must come first: the search compares ids and CountContact goes through the slots, so both have
  // to be intact. EndContact, called as the fixtures go, then finds no pair left to end.
  std::vector<PendingContact> ended = TakeContactsOf(c);
  DestroyFixtures(c);
  slots_[static_cast<std::size_t>(c.entry_->slot)] = nullptr;
  freeSlots_.push_back(c.entry_->slot);
  // The ended contacts still name the collider by this id, needed below to tell which side it was
  // on after the entry is cleared.
  const std::uint32_t id = c.entry_->id;
  c.entry_->slot = -1;
  c.entry_->id = 0;
  c.entry_->rigidbody = nullptr;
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
  // During a delivery the loop already running picks these exits up, so hooks are not called from
  // within another removal.
  if (!delivering_) DeliverDepartures();
}

void PhysicsWorld2D::DeliverDepartures() {
  // Put back at the end rather than cleared, because Deliver calls this between contacts and still
  // needs the flag set.
  const bool wasDelivering = delivering_;
  delivering_ = true;
  // The hooks may switch off more colliders; their exits join the list.
  for (std::size_t i = 0; i < departures_.size(); ++i) {
    // Copied, and the list walked by index, because a hook that removes a collider appends to
    // departures_ and may move its elements.
    const Departure d = departures_[i];
    if (!IsLive(d.otherSlot, d.otherId)) continue;
    Collider2D& other = *slots_[static_cast<std::size_t>(d.otherSlot)];
    Notify(other, *d.gone, d.kind, {});
    // Asked again after the first call, whose hook may have removed the other collider too. Being
    // present is enough here, and Notify stops by itself when the gone collider's object is
    // inactive.
    if (Present(d.otherSlot, d.otherId)) Notify(*d.gone, other, d.kind, {});
  }
  departures_.clear();
  delivering_ = wasDelivering;
}

// The key ignores order, but the slots and ids keep the order of the arguments, so code looking
// for one collider has to check both sides.
PhysicsWorld2D::ContactPair PhysicsWorld2D::PairOf(const Collider2D& a, const Collider2D& b) const {
  return {PairKey(a.entry_->id, b.entry_->id), a.entry_->slot, b.entry_->slot, a.entry_->id, b.entry_->id};
}

// Every contact the collider is in, as ends to deliver; those begun this
// step and not yet heard end unheard.
std::vector<PhysicsWorld2D::PendingContact> PhysicsWorld2D::TakeContactsOf(const Collider2D& c) {
  std::vector<PendingContact> ended;
  if (c.entry_->contacts == 0) return ended;  // most colliders that go touch nothing
  const auto involves = [&](const ContactPair& p) { return p.idA == c.entry_->id || p.idB == c.entry_->id; };
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (!involves(it->second.pair)) {
      ++it;
      continue;
    }
    // An enter still waiting is left in pending_; Deliver skips it later, as the slot no longer
    // holds that id.
    if (!EnterPending(it->first)) ended.push_back({it->second.pair, ContactKind::CollisionExit, {}});
    CountContact(it->second.pair, -1);
    it = touching_.erase(it);
  }
  // The predicate also does the bookkeeping, once per pair: it queues the exit and lowers the
  // counts before the pair goes. The pairs that remain keep their order, which the comparison in
  // FindTriggerContacts needs.
  std::erase_if(lastTriggerPairs_, [&](const ContactPair& p) {
    if (!involves(p)) return false;
    if (!EnterPending(p.key)) ended.push_back({p, ContactKind::TriggerExit, {}});
    CountContact(p, -1);
    return true;
  });
  return ended;
}

// Solid and trigger pairs are counted together, so 0 means the collider is in neither list. The
// ids are not checked: both slots must still hold the pair's own colliders.
void PhysicsWorld2D::CountContact(const ContactPair& p, int change) {
  slots_[static_cast<std::size_t>(p.slotA)]->entry_->contacts += change;
  slots_[static_cast<std::size_t>(p.slotB)]->entry_->contacts += change;
}

// A contact begun this step but not yet handed out: it ends unheard.
bool PhysicsWorld2D::EnterPending(std::uint64_t key) const {
  // The contact being handed out counts as heard, so the search starts after it: while pending_[2]
  // is delivered it begins at 3. Outside a delivery it begins at 0.
  for (std::size_t i = delivered_ + (delivering_ ? 1 : 0); i < pending_.size(); ++i) {
    const ContactKind kind = pending_[i].kind;
    if (pending_[i].pair.key == key && (kind == ContactKind::CollisionEnter || kind == ContactKind::TriggerEnter)) {
      return true;
    }
  }
  return false;
}

// Goes by the body type asked for, not the one Box2D has, so a change of bodyType shows here
// before the next step applies it.
bool PhysicsWorld2D::IsStaticSolid(const Collider2D& c) const {
  return !c.isTrigger && (!c.entry_->rigidbody || c.entry_->rigidbody->bodyType == RigidbodyType2D::Static);
}

// --- Before the step ----------------------------------------------------------

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
  // Notes the mass as asked for, even when 1 is used in place of zero or less. Otherwise
  // PushToBodies would see a difference at every step.
  rb.entry_->massInWorld = rb.mass;
  if (rb.bodyType != RigidbodyType2D::Dynamic) return;
  b2MassData data;
  data.mass = rb.mass > 0.0f ? rb.mass : 1.0f;
  // The centre of mass stays on the body's origin wherever its colliders sit, and with rotation
  // fixed no inertia is needed.
  data.center = {0.0f, 0.0f};
  data.I = 0.0f;
  rb.entry_->body->SetMassData(&data);
}

void PhysicsWorld2D::PushToBodies(float stepSeconds) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->entry_->body;
    // A destroyed object's body is switched off, so it meets nothing more while it waits for
    // RemoveBody.
    if (rb->gameObject()->IsDestroyed()) {
      if (body->IsEnabled()) body->SetEnabled(false);
      continue;
    }
    if (rb->bodyType != rb->entry_->typeInWorld) {
      body->SetType(ToB2(rb->bodyType));
      rb->entry_->typeInWorld = rb->bodyType;
      // Box2D recomputes the mass when the type changes, so ours has to be set again.
      ApplyMass(*rb);
    } else if (rb->mass != rb->entry_->massInWorld) {
      ApplyMass(*rb);
    }
    const Transform& t = rb->transform();
    const Vector2 p = PlaceOf(t);
    const float angle = BodyAngleDegrees(TurnOf(t));
    // An exact comparison works because PullFromBodies stores the place as the transform reads it
    // back: a body moved only by the step compares equal and is not placed again.
    if (p != rb->entry_->syncedPosition || angle != rb->entry_->syncedAngle) {
      body->SetTransform(ToB2(p), Radians(angle));
      rb->entry_->syncedPosition = p;
      rb->entry_->syncedAngle = angle;
    }
    // Comes after the transform is synced, as MoveBody measures from syncedPosition. A move takes
    // the place of the velocity for this step, and rb->velocity keeps its value.
    if (rb->entry_->moveTarget) {
      MoveBody(*rb, *rb->entry_->moveTarget, stepSeconds);
      rb->entry_->moveTarget.reset();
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
    rb.entry_->syncedPosition = PlaceOf(t);
    rb.entry_->body->SetTransform(ToB2(rb.entry_->syncedPosition), rb.entry_->body->GetAngle());
    return;
  }
  // The velocity that covers the whole way in one step: 0.5 units in 0.02 s is 25 units a second.
  // movedThisStep keeps PullFromBodies from copying it into rb.velocity.
  rb.entry_->body->SetLinearVelocity(ToB2((target - rb.entry_->syncedPosition) / stepSeconds));
  rb.entry_->movedThisStep = true;
}

void PhysicsWorld2D::PushColliders() {
  for (Collider2D* c : slots_) {
    if (!c) continue;
    GameObject& object = *c->gameObject();
    if (object.IsDestroyed()) {
      if (c->entry_->ownsBody && c->entry_->body->IsEnabled()) c->entry_->body->SetEnabled(false);
      continue;
    }
    if (object.layer != c->entry_->layer) {
      c->entry_->layer = object.layer;
      for (int i = 0; i < c->entry_->fixtureCount; ++i) c->entry_->fixtures[static_cast<std::size_t>(i)]->Refilter();
    }
    // Done before triggers leave the loop, since becoming a trigger also ends being a static
    // solid, as does a body that turns dynamic.
    if (const bool isStatic = IsStaticSolid(*c); isStatic != c->entry_->staticSolid) {
      c->entry_->staticSolid = isStatic;
      ++staticVersion_;
    }
    // Triggers have no place in Box2D; FindTriggerContacts finds their overlaps. Dropping the
    // fixtures of a collider that has just become one lets its solid contacts end after this step.
    if (c->isTrigger) {
      if (c->entry_->fixtureCount > 0) DestroyFixtures(*c);
      continue;
    }
    const bool onBodyObject = !c->entry_->rigidbody || c->entry_->rigidbody->gameObject() == &object;
    const ColliderShape shape =
        BodyFrameShape(*c, c->entry_->rigidbody ? c->entry_->rigidbody->entry_->body : nullptr, onBodyObject);
    // The comparison is with the outline the fixtures were built from, not with last step's, so
    // slow drift on a child adds up and brings a rebuild once it passes the slack.
    const bool same = onBodyObject ? shape == c->entry_->fixtureShape : NearlySame(shape, c->entry_->fixtureShape);
    if (c->entry_->fixtureCount == 0 || !same) {
      if (c->entry_->staticSolid && c->entry_->fixtureCount > 0) ++staticVersion_;  // a wall changed its outline
      DestroyFixtures(*c);
      BuildFixtures(*c, shape);
    } else if (c->entry_->ownsBody) {
      const Transform& t = c->transform();
      const b2Vec2 p = ToB2(t.position().xy());
      const float angle = Radians(BodyAngleDegrees(t.rotation()));
      // The outline is the same but the object has moved, so its own body is moved instead of
      // rebuilt. The angle went through the same conversion when it was set, so an object at rest
      // compares equal.
      if (p != c->entry_->body->GetPosition() || angle != c->entry_->body->GetAngle()) {
        c->entry_->body->SetTransform(p, angle);
        ++staticVersion_;
      }
    }
  }
}

// Expects DestroyFixtures to have run, so that the count starts at 0 and no own body is left
// behind. Without a Rigidbody2D the collider gets a static body of its own, which DestroyFixtures
// must destroy with it.
void PhysicsWorld2D::BuildFixtures(Collider2D& c, const ColliderShape& shape) {
  if (c.entry_->rigidbody) {
    c.entry_->body = c.entry_->rigidbody->entry_->body;
  } else {
    const Transform& t = c.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.position().xy());
    def.angle = Radians(BodyAngleDegrees(t.rotation()));
    c.entry_->body = world_->CreateBody(&def);
    c.entry_->ownsBody = true;
  }
  b2FixtureDef def;
  def.density = 0.0f;  // the body's mass is set whole, from Rigidbody2D::mass
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  // CreateFixture copies the shape, so the shapes below can live on the stack.
  auto add = [&](const b2Shape& s) {
    def.shape = &s;
    c.entry_->fixtures[static_cast<std::size_t>(c.entry_->fixtureCount++)] = c.entry_->body->CreateFixture(&def);
  };
  auto addCircle = [&](Vector2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = std::max(radius, kMinExtent);
    add(circle);
  };
  switch (shape.kind()) {
    case ColliderShape::Kind::Circle: addCircle(shape.a(), shape.radius()); break;
    case ColliderShape::Kind::Capsule: {
      // Box2D has no capsule: a box between two end circles.
      const Vector2 along = shape.b() - shape.a();
      // Ends (0, 0) and (2, 0) with radius 0.5 give a box of half-extents 1 and 0.5 around (1, 0),
      // plus a circle of 0.5 at each end. If both ends coincide, the angle is 0 and the
      // half-length is the minimum.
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
  c.entry_->fixtureShape = shape;
  if (c.entry_->rigidbody) ApplyMass(*c.entry_->rigidbody);
}

// Makes Box2D call EndContact for whatever was touching, so it has to run outside Box2D's step and
// while the collider still has its id.
void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  if (c.entry_->fixtureCount == 0 && !c.entry_->ownsBody) return;
  if (c.entry_->ownsBody) {
    world_->DestroyBody(c.entry_->body);
  } else {
    for (int i = 0; i < c.entry_->fixtureCount; ++i)
      c.entry_->body->DestroyFixture(c.entry_->fixtures[static_cast<std::size_t>(i)]);
    // The mass belongs to the Rigidbody2D and not to its fixtures, so it is set again in case
    // Box2D recomputed it from their zero densities.
    if (c.entry_->rigidbody) ApplyMass(*c.entry_->rigidbody);
  }
  c.entry_->fixtureCount = 0;
  c.entry_->body = nullptr;
  c.entry_->ownsBody = false;
}

// --- The step -------------------------------------------------------------------

void PhysicsWorld2D::Step(float stepSeconds) {
  // The order matters. Bodies go first, because a child collider's outline is worked out against
  // its body's position; transforms are pulled back before the trigger search, which reads them;
  // delivery is last, so hooks see the step's final places.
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
    // A key can be listed more than once, and its pair may have been taken by a removal or be
    // touching again; only a pair still at 0 has ended.
    if (it == touching_.end() || it->second.fixturePairs != 0) continue;
    pending_.push_back({it->second.pair, ContactKind::CollisionExit, {}});
    CountContact(it->second.pair, -1);
    touching_.erase(it);
  }
  untouched_.clear();
}

void PhysicsWorld2D::PullFromBodies() {
  for (Rigidbody2D* rb : bodies_) {
    const b2Body* body = rb->entry_->body;
    if (rb->entry_->typeInWorld == RigidbodyType2D::Static || !body->IsEnabled()) continue;
    Transform& t = rb->transform();
    const b2Vec2 p = body->GetPosition();
    if (t.parent()) {
      t.SetPosition({p.x, p.y, t.position().z});
    } else {
      t.localPosition.x = p.x;
      t.localPosition.y = p.y;
    }
    // Read back through the transform instead of copied from the body: going through a parent may
    // round, and the difference would pass for a move at the next step.
    rb->entry_->syncedPosition = PlaceOf(t);
    if (rb->entry_->movedThisStep) {
      // A move lasts one step; the body goes on at the velocity it had.
      rb->entry_->movedThisStep = false;
      // rb->velocity still holds the earlier value, which PushToBodies gives back to the body in
      // the next step.
      continue;
    }
    const b2Vec2 v = body->GetLinearVelocity();
    // Takes over what the solver left, so a body stopped by a wall shows the lost speed to game
    // code.
    rb->velocity = {v.x, v.y};
  }
}

void PhysicsWorld2D::FindTriggerContacts() {
  triggerItems_.clear();
  solidItems_.clear();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Collider2D* c = slots_[i];
    if (c && c->isTrigger && !c->gameObject()->IsDestroyed()) {
      // Items carry the slot number, by which the overlaps are turned back into colliders below.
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
    if (a.gameObject() == b.gameObject() || (a.entry_->rigidbody && a.entry_->rigidbody == b.entry_->rigidbody))
      continue;
    triggerPairs_.push_back(PairOf(a, b));
  }
  std::sort(triggerPairs_.begin(), triggerPairs_.end(),
            [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });

  // Both lists sorted: a pair only now has begun, one only then has ended.
  auto last = lastTriggerPairs_.begin();
  // With 3 and 5 last time and 5 and 8 now, this queues an exit for 3, a stay for 5, then an enter
  // and a stay for 8. A new pair gets its stay in the same step as its enter.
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
  // All the old pairs are taken off and all the new ones added, so a pair in both lists keeps its
  // count. The old slots are still good, because TakeContactsOf removes the pairs of a collider
  // that leaves.
  for (const ContactPair& p : lastTriggerPairs_) CountContact(p, -1);
  for (const ContactPair& p : triggerPairs_) CountContact(p, 1);
  lastTriggerPairs_.swap(triggerPairs_);
}

// --- Delivery -------------------------------------------------------------------

bool PhysicsWorld2D::Present(int slot, std::uint32_t id) const {
  // The slot alone is not enough, since it may have a new owner: a contact noted for slot 4 and id
  // 9 no longer fits once slot 4 holds id 12.
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return false;
  const Collider2D* c = slots_[static_cast<std::size_t>(slot)];
  return c && c->entry_->id == id;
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
    // Ends have only passed the presence check so far, so each side is asked here. The second side
    // is asked after the first call, whose hook may have switched it off.
    if (IsLive(p.slotA, p.idA)) Notify(a, b, contact.kind, contact.point);
    if (IsLive(p.slotB, p.idB)) Notify(b, a, contact.kind, contact.point);
    // Exits of colliders that left during these two calls go out before the next contact.
    DeliverDepartures();
  }
  pending_.clear();
  delivered_ = 0;
  delivering_ = false;
}

// Tells the components on self's object, from its point of view: collider is the other side and
// otherCollider its own.
void PhysicsWorld2D::Notify(Collider2D& self, Collider2D& other, ContactKind kind, Vector2 point) {
  GameObject& object = *self.gameObject();
  Collision2D collision;
  collision.gameObject = other.gameObject();
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.entry_->rigidbody;
  collision.point = point;
  // Components added by these calls hear from the next contact on.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Asked before each component, because the previous hook may have destroyed or deactivated the
    // object; the rest then hear nothing. The component list is also fetched anew, as a hook that
    // adds one may move it.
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

// --- Checks ----------------------------------------------------------------------

std::string PhysicsWorld2D::Validate() const {
  // Returns the first broken rule as text, or "" when all hold. It is for use between steps:
  // called from a hook during Deliver, it would report the contacts still queued.
  std::size_t freeCount = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Collider2D* c = slots_[i];
    if (!c) {
      ++freeCount;
      continue;
    }
    const std::string where = c->gameObject()->Path() + ": collider ";
    if (c->entry_->slot != static_cast<int>(i)) return where + "in a slot it does not know";
    if (c->entry_->id == 0) return where + "without an id";
    if (!c->IsActiveAndEnabled()) return where + "in the world while switched off";
    // Three is the most BuildFixtures makes, for a capsule.
    if (c->entry_->fixtureCount < 0 || c->entry_->fixtureCount > 3) return where + "with a broken fixture count";
    if (c->entry_->fixtureCount > 0 && !c->entry_->body) return where + "with fixtures on no body";
    const Rigidbody2D* rb = c->entry_->rigidbody;
    if (rb && rb->entry_->index < 0) return where + "on a body out of the world";
    if (rb != NearestBody(*c)) return where + "on a body not its nearest";
    if (c->entry_->ownsBody && rb) return where + "owning a body while on another";
  }
  if (freeCount != freeSlots_.size()) return "the free slots do not match the empty ones";
  for (int slot : freeSlots_) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size() || slots_[static_cast<std::size_t>(slot)]) {
      return "a free slot is taken";
    }
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    const Rigidbody2D* rb = bodies_[i];
    if (rb->entry_->index != static_cast<int>(i) || !rb->entry_->body) {
      return rb->gameObject()->Path() + ": body out of place in the list";
    }
  }
  for (const auto& [key, touch] : touching_) {
    if (!Present(touch.pair.slotA, touch.pair.idA) || !Present(touch.pair.slotB, touch.pair.idB)) {
      return "a solid contact names a collider that left";
    }
  }
  for (const ContactPair& p : lastTriggerPairs_) {
    if (!Present(p.slotA, p.idA) || !Present(p.slotB, p.idB)) return "a trigger contact names a collider that left";
  }
  if (!pending_.empty() || !departures_.empty()) return "contacts left undelivered";
  // Counts the contacts again from both lists and compares them with the running totals. The slots
  // are read without a check because the loops above found every pair present; a collider in no
  // pair comes out as 0.
  std::unordered_map<const Collider2D*, int> contacts;
  for (const auto& [key, touch] : touching_) {
    ++contacts[slots_[static_cast<std::size_t>(touch.pair.slotA)]];
    ++contacts[slots_[static_cast<std::size_t>(touch.pair.slotB)]];
  }
  for (const ContactPair& p : lastTriggerPairs_) {
    ++contacts[slots_[static_cast<std::size_t>(p.slotA)]];
    ++contacts[slots_[static_cast<std::size_t>(p.slotB)]];
  }
  for (const Collider2D* c : slots_) {
    if (c && c->entry_->contacts != contacts[c]) return c->gameObject()->Path() + ": collider miscounts its contacts";
  }
  return "";
}

// --- What the overlay and navigation read ----------------------------------------

std::vector<ColliderView> PhysicsWorld2D::Colliders() const {
  std::vector<ColliderView> views;
  for (const Collider2D* c : slots_) {
    if (!c || c->gameObject()->IsDestroyed()) continue;
    // The last value is also true for a trigger on no body or a static one, unlike IsStaticSolid,
    // which leaves triggers out.
    views.push_back({c, c->WorldShape(), c->gameObject()->layer, c->isTrigger,
                     !c->entry_->rigidbody || c->entry_->rigidbody->bodyType == RigidbodyType2D::Static});
  }
  return views;
}

std::vector<ColliderShape> PhysicsWorld2D::StaticSolidShapes() const {
  std::vector<ColliderShape> shapes;
  for (const Collider2D* c : slots_) {
    // Outlines come from the transforms as they are now, so a wall moved since the last step is
    // given at its new place.
    if (c && !c->gameObject()->IsDestroyed() && IsStaticSolid(*c)) shapes.push_back(c->WorldShape());
  }
  return shapes;
}

}  // namespace gelbound
