#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/physics/RaycastHit2D.h"

namespace gelbound {

class Collider2D;
class Scene;

// Questions about where colliders are now (an explosion's reach, the bot's
// line of fire): solid and trigger colliders alike, of enabled components on
// active objects not being destroyed, at their transforms' current places.
// A layer mask has bit 1 << layer set for each layer asked about. Each
// question walks every collider of the scene (about 35 µs over 2,000 in
// BM_PhysicsQueries): right for a few a frame, not for one per enemy.
class Physics2D {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

  // Every collider overlapping or touching the circle.
  static std::vector<Collider2D*> OverlapCircle(Scene& scene, Vector2 center, float radius,
                                                std::uint32_t layerMask = kAllLayers);
  // Every collider overlapping or touching the box (`size` whole, turned by `angleDegrees`).
  static std::vector<Collider2D*> OverlapBox(Scene& scene, Vector2 center, Vector2 size, float angleDegrees,
                                             std::uint32_t layerMask = kAllLayers);
  // The first collider along the ray within `distance`; a collider holding
  // the origin is met at distance 0. A zero direction meets nothing.
  static std::optional<RaycastHit2D> Raycast(Scene& scene, Vector2 origin, Vector2 direction, float distance,
                                             std::uint32_t layerMask = kAllLayers);
  // The collider whose outline is closest to `point`, no farther than
  // `maxDistance`; null when there is none.
  static Collider2D* Nearest(Scene& scene, Vector2 point, float maxDistance, std::uint32_t layerMask = kAllLayers);
};

}  // namespace gelbound
