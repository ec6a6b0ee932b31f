#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Vector.h"
#include "platform/physics/ColliderView.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/OverlapItem.h"
#include "platform/physics/TriggerGrid.h"

class b2Body;
class b2World;

namespace gelbound {

class Collider2D;
class Rigidbody2D;

// A scene's physics: bodies and solid colliders in Box2D, triggers in our
// own grid (Box2D's sensors get slow by the hundred, since its broad phase
// pairs them before any filter), and the layer matrix deciding who touches
// whom. Each physics step, after every FixedUpdate:
//   1. transforms moved by code are pushed to their bodies, collider changes
//      (size, scale, solid or trigger, layer) reach Box2D;
//   2. Box2D steps; solid contacts that begin and end are noted;
//   3. bodies move their transforms;
//   4. triggers are tested against solids and against each other; overlaps
//      new since the last step, still there, and gone are noted;
//   5. the noted contacts are delivered in that order (solid begins, solid
//      ends, trigger begins and stays, trigger ends): to every enabled
//      component of both objects, each told of the other.
// An object destroyed or switched off by an earlier callback of the step
// hears nothing more, and a contact whose side is already gone is dropped.
// A collider switched off or destroyed ends its contacts at once: the other
// side hears the exit then, while the collider is still whole.
class PhysicsWorld2D : public SceneService {
 public:
  explicit PhysicsWorld2D(Scene& scene);
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
  ~PhysicsWorld2D() override;

  const LayerMatrix& layers() const { return layers_; }
  void SetLayerCollision(int a, int b, bool collide);
  void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetLayerCollision(a, b, !ignore); }
  // The trigger grid's cell, in metres: about twice a typical trigger.
  void SetTriggerCellSize(float metres) { grid_.SetCellSize(metres); }

  // One physics step (Engine::FixedStep says when).
  void Step(float stepSeconds);
  void OnReparented(GameObject& object) override;

  // The colliders in the world by slot, null where a slot is free: what
  // the queries walk.
  const std::vector<Collider2D*>& ColliderSlots() const { return slots_; }
  // Every collider now, for the debug overlay.
  std::vector<ColliderView> Colliders() const;
  // The solid colliders that never move by physics (no body, or a static
  // one): the walls navigation plans around. The version changes whenever
  // that set or one of its outlines does.
  std::vector<ColliderShape> StaticSolidShapes() const;
  std::uint64_t staticVersion() const { return staticVersion_; }

  // Checks the world's own books between steps: slots and free slots,
  // bodies and their indexes, each collider's body, and contacts naming
  // colliders still there. The reason for the first fault, or "".
  std::string Validate() const;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class Listener;

  enum class ContactKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  // Two colliders by slot and id: the id tells whether the slot still holds them.
  struct ContactPair {
    std::uint64_t key;
    int slotA, slotB;
    std::uint32_t idA, idB;
  };
  struct PendingContact {
    ContactPair pair;
    ContactKind kind;
    Vector2 point;
  };
  // A collider that left while in contact, and the side still to hear it.
  struct Departure {
    Collider2D* gone;
    int otherSlot;
    std::uint32_t otherId;
    ContactKind kind;
  };
  // A solid pair and how many of their fixture pairs touch.
  struct Touch {
    ContactPair pair;
    int fixturePairs = 0;
  };

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void AdoptColliders(GameObject& object);
  Rigidbody2D* NearestBody(const Collider2D& collider) const;
  void Reattach(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);

  void PushToBodies(float stepSeconds);
  void MoveBody(Rigidbody2D& body, Vector2 target, float stepSeconds);
  void PushColliders();
  void BuildFixtures(Collider2D& collider, const ColliderShape& bodyShape);
  void DestroyFixtures(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);
  void PullFromBodies();
  void ForgetUntouched();
  void FindTriggerContacts();
  void Deliver();
  void DeliverDepartures();
  std::vector<PendingContact> TakeContactsOf(const Collider2D& collider);
  void CountContact(const ContactPair& pair, int change);
  bool EnterPending(std::uint64_t key) const;
  void Notify(Collider2D& self, Collider2D& other, ContactKind kind, Vector2 point);
  bool Present(int slot, std::uint32_t id) const;
  bool IsLive(int slot, std::uint32_t id) const;
  ContactPair PairOf(const Collider2D& a, const Collider2D& b) const;
  bool IsStaticSolid(const Collider2D& collider) const;

  Scene& scene_;
  std::unique_ptr<Listener> listener_;  // outlives the world that calls it
  std::unique_ptr<b2World> world_;
  LayerMatrix layers_;
  TriggerGrid grid_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> slots_;
  std::vector<int> freeSlots_;
  std::uint32_t nextId_ = 1;
  // Solid collider pairs by the number of their fixture pairs touching; a
  // pair whose count drops to 0 is forgotten only after the next step, so
  // rebuilding a collider's fixtures does not begin its contacts again.
  std::unordered_map<std::uint64_t, Touch> touching_;
  std::vector<std::uint64_t> untouched_;
  std::vector<OverlapItem> triggerItems_;
  std::vector<OverlapItem> solidItems_;
  std::vector<OverlapPair> overlaps_;
  std::vector<ContactPair> triggerPairs_;      // overlapping now, by key
  std::vector<ContactPair> lastTriggerPairs_;  // at the last step, by key
  std::vector<PendingContact> pending_;
  std::size_t delivered_ = 0;  // how many of pending_ are handed out
  bool delivering_ = false;
  std::vector<Departure> departures_;
  std::uint64_t staticVersion_ = 0;
};

}  // namespace gelbound
