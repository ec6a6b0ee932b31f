/*
 * Answers area, ray and nearest-collider queries by walking the physics world's slots and testing
 * each collider's outline. Slots may be null, and Asked drops destroyed objects and layers outside
 * the mask. Triggers are not filtered out, so they are found like solids. Without a physics world
 * the answer is empty or null.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace gelbound {

namespace {

bool Asked(const Collider2D& c, std::uint32_t layerMask) {
  const GameObject& object = *c.gameObject();
  return !object.IsDestroyed() && (layerMask & Physics2D::LayerBit(object.layer)) != 0;
}

std::vector<Collider2D*> Overlapping(Scene& scene, const ColliderShape& area, std::uint32_t layerMask) {
  std::vector<Collider2D*> found;
  const PhysicsWorld2D* world = scene.FindService<PhysicsWorld2D>();
  if (!world) return found;
  for (Collider2D* c : world->ColliderSlots()) {
    // WorldShape is worked out from the transform at this moment, so a move made since the last
    // physics step counts.
    if (c && Asked(*c, layerMask) && ColliderShape::Overlap(area, c->WorldShape())) found.push_back(c);
  }
  return found;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircle(Scene& scene, Vector2 center, float radius, std::uint32_t layerMask) {
  return Overlapping(scene, ColliderShape::Circle(center, radius), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBox(Scene& scene, Vector2 center, Vector2 size, float angleDegrees,
                                               std::uint32_t layerMask) {
  const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  // The box's x axis as a unit vector; 90 degrees gives about (0,1).
  const Vector2 axis{std::cos(radians), std::sin(radians)};
  return Overlapping(scene, ColliderShape::Box(center, size * 0.5f, axis), layerMask);
}

std::optional<RaycastHit2D> Physics2D::Raycast(Scene& scene, Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask) {
  const PhysicsWorld2D* world = scene.FindService<PhysicsWorld2D>();
  const Vector2 unit = direction.Normalized();
  // A direction that normalizes to zero points nowhere, so it hits nothing.
  if (!world || unit == Vector2{}) return std::nullopt;
  std::optional<RaycastHit2D> nearest;
  for (Collider2D* c : world->ColliderSlots()) {
    if (!c || !Asked(*c, layerMask)) continue;
    // Each hit shortens the ray for the colliders after it; at equal distances the earlier slot is
    // kept.
    const float reach = nearest ? nearest->distance : distance;
    const auto hit = c->WorldShape().Raycast(origin, unit, reach);
    if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
    nearest = RaycastHit2D{c, origin + unit * hit->distance, hit->normal, hit->distance};
  }
  return nearest;
}

Collider2D* Physics2D::Nearest(Scene& scene, Vector2 point, float maxDistance, std::uint32_t layerMask) {
  const PhysicsWorld2D* world = scene.FindService<PhysicsWorld2D>();
  if (!world) return nullptr;
  Collider2D* nearest = nullptr;
  float best = maxDistance;
  for (Collider2D* c : world->ColliderSlots()) {
    if (!c || !Asked(*c, layerMask)) continue;
    const float d = c->WorldShape().Distance(point);
    // The second test lets the first find lie exactly at maxDistance. With a limit of 2, a
    // collider at 2 is taken, and a later one must be nearer than 2 to replace it.
    if (d < best || (!nearest && d <= best)) {
      nearest = c;
      best = d;
    }
  }
  return nearest;
}

}  // namespace gelbound
