#pragma once

#include <optional>

#include "platform/core/Vector.h"
#include "platform/physics/Aabb.h"

namespace gelbound {

// A collider's outline in one frame of reference. A circle is a point with a
// radius, a capsule a segment with a radius, a box a centre, half extents and
// the direction of its local x axis.
class ColliderShape {
 public:
  enum class Kind { Circle, Capsule, Box };

  static ColliderShape Circle(Vector2 centre, float radius);
  static ColliderShape Capsule(Vector2 a, Vector2 b, float radius);
  static ColliderShape Box(Vector2 centre, Vector2 halfExtents, Vector2 axis = {1.0f, 0.0f});

  Kind kind() const { return kind_; }
  // Circle: the centre twice; capsule: the segment's ends; box: the centre twice.
  Vector2 a() const { return a_; }
  Vector2 b() const { return b_; }
  float radius() const { return radius_; }
  Vector2 halfExtents() const { return half_; }
  Vector2 axis() const { return axis_; }
  const Aabb& bounds() const { return bounds_; }
  // The box's corners, counter-clockwise.
  void Corners(Vector2 (&out)[4]) const;

  // Placed in a parent frame: turned (and mirrored) by `rotation`, then moved by `position`.
  ColliderShape Placed(Vector2 position, const Rotation& rotation) const;

  // True when the two shapes overlap or touch.
  static bool Overlap(const ColliderShape& s, const ColliderShape& t);
  // How far `point` is from the outline; 0 inside.
  float Distance(Vector2 point) const;

  // Where a ray first meets the outline: how far along `direction` (length
  // 1) and the outline's outward normal there. A ray that starts inside
  // meets it at once, facing back along the ray.
  struct RayHit {
    float distance = 0.0f;
    Vector2 normal;
  };
  std::optional<RayHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;

  bool operator==(const ColliderShape&) const = default;

 private:
  void ComputeBounds();

  Kind kind_ = Kind::Circle;
  Vector2 a_;
  Vector2 b_;
  float radius_ = 0.0f;
  Vector2 half_;
  Vector2 axis_{1.0f, 0.0f};
  Aabb bounds_;
};

}  // namespace gelbound
