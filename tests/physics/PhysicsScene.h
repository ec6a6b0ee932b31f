#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace gelbound::testing {

// Writes down every contact its object hears, by the other object's tag;
// `events` holds beginnings, ends and stays in order ("enter Acid",
// "stay Acid", "exit Acid", "hit Wall", "left Wall").
class ContactLog : public ComponentOf<ContactLog> {
 public:
  std::vector<std::string> collisions;
  std::vector<std::string> triggers;
  std::vector<std::string> events;
  std::function<void(const Collision2D&)> onCollision;
  std::function<void(Collider2D&)> onTrigger;
  std::function<void(Collider2D&)> onTriggerExit;

  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c.gameObject->tag);
    events.push_back("hit " + c.gameObject->tag);
    if (onCollision) onCollision(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("left " + c.gameObject->tag); }
  void OnTriggerEnter2D(Collider2D& other) override {
    triggers.push_back(other.gameObject()->tag);
    events.push_back("enter " + other.gameObject()->tag);
    if (onTrigger) onTrigger(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { events.push_back("stay " + other.gameObject()->tag); }
  void OnTriggerExit2D(Collider2D& other) override {
    events.push_back("exit " + other.gameObject()->tag);
    if (onTriggerExit) onTriggerExit(other);
  }
  // How many of the events are `event`.
  long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
  // The events without the stays.
  std::vector<std::string> Changes() const {
    std::vector<std::string> changes;
    for (const std::string& e : events) {
      if (!e.starts_with("stay ")) changes.push_back(e);
    }
    return changes;
  }
};

// Moves its object along its right axis each step, as projectiles do.
class Mover : public ComponentOf<Mover> {
 public:
  float speed = 0.0f;
  void FixedUpdate() override { transform().Translate(transform().right() * speed * Time::deltaTime); }
};

// A headless engine on an empty scene, stepped one physics step per frame.
class PhysicsScene {
 public:
  PhysicsScene() {
    engine_.RegisterScene("physics", [](Scene&) {});
    engine_.LoadSceneNow("physics");
  }

  Scene& scene() { return *engine_.ActiveScene(); }
  PhysicsWorld2D& world() { return scene().Service<PhysicsWorld2D>(); }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine_.Tick(Time::fixedDeltaTime);
  }
  // One frame of as many steps as `seconds` holds.
  void Frame(double seconds) { engine_.Tick(seconds); }

  GameObject* Make(const std::string& tag, Vector2 at, int layer = 0) {
    GameObject* o = scene().CreateObject(tag);
    o->tag = tag;
    o->layer = layer;
    o->transform.SetPosition(at);
    return o;
  }
  template <class C>
  C* Add(GameObject* o) {
    return o->AddComponent<C>();
  }

 private:
  MemoryPreferenceStore prefs_;
  DesktopDevice device_;
  Engine engine_{prefs_, device_};
};

}  // namespace gelbound::testing
