#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <numbers>

namespace gelbound {

namespace {

float Dot(Vector2 u, Vector2 v) { return u.x * v.x + u.y * v.y; }

// Squared distance between segments p1q1 and p2q2 (either may be a point),
// by the closest-points construction on the two parameters.
float SegmentDistanceSquared(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
  const Vector2 d1 = q1 - p1;
  const Vector2 d2 = q2 - p2;
  const Vector2 r = p1 - p2;
  const float a = Dot(d1, d1);
  const float e = Dot(d2, d2);
  const float f = Dot(d2, r);
  constexpr float kTiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) {
    return Dot(r, r);
  }
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Dot(d1, d2);
      const float denom = a * e - b * b;
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vector2 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return Dot(gap, gap);
}

bool BoxCircleOverlap(const ColliderShape& box, Vector2 centre, float radius) {
  const Vector2 d = centre - box.a();
  const Vector2 u = box.axis();
  const Vector2 h = box.halfExtents();
  const float lx = Dot(d, u);
  const float ly = Dot(d, {-u.y, u.x});
  const float gx = lx - std::clamp(lx, -h.x, h.x);
  const float gy = ly - std::clamp(ly, -h.y, h.y);
  return gx * gx + gy * gy <= radius * radius;
}

void SetProxy(const ColliderShape& s, b2DistanceProxy& proxy, b2Vec2 (&points)[4]) {
  if (s.kind() == ColliderShape::Kind::Box) {
    Vector2 corners[4];
    s.Corners(corners);
    for (int i = 0; i < 4; ++i) points[i] = {corners[i].x, corners[i].y};
    proxy.Set(points, 4, 0.0f);
    return;
  }
  points[0] = {s.a().x, s.a().y};
  points[1] = {s.b().x, s.b().y};
  proxy.Set(points, s.a() == s.b() ? 1 : 2, s.radius());
}

// Box against capsule or box: the exact convex distance.
bool ConvexOverlap(const ColliderShape& s, const ColliderShape& t) {
  b2Vec2 ps[4];
  b2Vec2 pt[4];
  b2DistanceInput input;
  SetProxy(s, input.proxyA, ps);
  SetProxy(t, input.proxyB, pt);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= 10.0f * b2_epsilon;
}

}  // namespace

ColliderShape ColliderShape::Circle(Vector2 centre, float radius) {
  ColliderShape s;
  s.kind_ = Kind::Circle;
  s.a_ = s.b_ = centre;
  s.radius_ = radius;
  s.ComputeBounds();
  return s;
}

ColliderShape ColliderShape::Capsule(Vector2 a, Vector2 b, float radius) {
  ColliderShape s;
  s.kind_ = Kind::Capsule;
  s.a_ = a;
  s.b_ = b;
  s.radius_ = radius;
  s.ComputeBounds();
  return s;
}

ColliderShape ColliderShape::Box(Vector2 centre, Vector2 halfExtents, Vector2 axis) {
  ColliderShape s;
  s.kind_ = Kind::Box;
  s.a_ = s.b_ = centre;
  s.half_ = halfExtents;
  s.axis_ = axis;
  s.ComputeBounds();
  return s;
}

void ColliderShape::Corners(Vector2 (&out)[4]) const {
  const Vector2 u = axis_ * half_.x;
  const Vector2 v = Vector2{-axis_.y, axis_.x} * half_.y;
  out[0] = a_ - u - v;
  out[1] = a_ + u - v;
  out[2] = a_ + u + v;
  out[3] = a_ - u + v;
}

void ColliderShape::ComputeBounds() {
  if (kind_ == Kind::Box) {
    const float ex = std::abs(axis_.x) * half_.x + std::abs(axis_.y) * half_.y;
    const float ey = std::abs(axis_.y) * half_.x + std::abs(axis_.x) * half_.y;
    bounds_ = {{a_.x - ex, a_.y - ey}, {a_.x + ex, a_.y + ey}};
    return;
  }
  bounds_ = {{std::min(a_.x, b_.x) - radius_, std::min(a_.y, b_.y) - radius_},
             {std::max(a_.x, b_.x) + radius_, std::max(a_.y, b_.y) + radius_}};
}

ColliderShape ColliderShape::Placed(Vector2 position, const Rotation& rotation) const {
  // One sine and cosine for the whole shape; the mirror comes after the turn.
  const float rad = rotation.angle * std::numbers::pi_v<float> / 180.0f;
  const float c = rotation.angle == 0.0f ? 1.0f : std::cos(rad);
  const float s = rotation.angle == 0.0f ? 0.0f : std::sin(rad);
  const float flip = rotation.mirrored ? -1.0f : 1.0f;
  auto turn = [&](Vector2 v) { return Vector2{flip * (c * v.x - s * v.y), s * v.x + c * v.y}; };
  ColliderShape placed = *this;
  placed.a_ = turn(a_) + position;
  placed.b_ = turn(b_) + position;
  placed.axis_ = turn(axis_);
  placed.ComputeBounds();
  return placed;
}

bool ColliderShape::Overlap(const ColliderShape& s, const ColliderShape& t) {
  if (!s.bounds_.Overlaps(t.bounds_)) return false;
  const bool sBox = s.kind_ == Kind::Box;
  const bool tBox = t.kind_ == Kind::Box;
  if (!sBox && !tBox) {
    const float reach = s.radius_ + t.radius_;
    return SegmentDistanceSquared(s.a_, s.b_, t.a_, t.b_) <= reach * reach;
  }
  if (sBox && t.kind_ == Kind::Circle) return BoxCircleOverlap(s, t.a_, t.radius_);
  if (tBox && s.kind_ == Kind::Circle) return BoxCircleOverlap(t, s.a_, s.radius_);
  return ConvexOverlap(s, t);
}

}  // namespace gelbound
