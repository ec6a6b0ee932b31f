/*
 * Holds the exact geometry of circles, capsules and boxes: placing them in the world, overlap,
 * distance and ray tests. The factories and Placed recompute the bounds, which Overlap uses to
 * reject distant pairs before the exact test. Circles and capsules share the segment code, a
 * circle being a segment of length zero, while box tests mostly work in the box's own frame. Box
 * axes and ray directions must have length 1, as projections on them are read as distances.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gelbound {

namespace {

float Dot(Vector2 u, Vector2 v) { return u.x * v.x + u.y * v.y; }

// Squared distance between segments p1q1 and p2q2 (either may be a point),
// by the closest-points construction on the two parameters.
float SegmentDistanceSquared(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
  // s runs along the first segment and t along the second, both from 0 to 1. For (0,0)-(2,0) and
  // (3,1)-(3,4), s clamps from 1.5 to 1 and t from -1/3 to 0, leaving the gap (-1,-1) and the
  // result 2.
  const Vector2 d1 = q1 - p1;
  const Vector2 d2 = q2 - p2;
  const Vector2 r = p1 - p2;
  const float a = Dot(d1, d1);
  const float e = Dot(d2, d2);
  const float f = Dot(d2, r);
  constexpr float kTiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  // Segments of almost no length are handled as points first, because the divisions by a and e
  // below would otherwise divide by zero or nearly so.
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
      // denom is about 0 for parallel segments, where s can start at 0 and t is then found to
      // match it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s must be found again for that end or
      // the distance could come out too large.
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

// A point in the box's own frame.
Vector2 ToBox(const ColliderShape& box, Vector2 p) {
  // Projects on the box's x axis and on that axis turned a quarter left, so the box becomes
  // upright and centred on 0.
  const Vector2 d = p - box.a();
  const Vector2 u = box.axis();
  return {Dot(d, u), Dot(d, {-u.y, u.x})};
}

float PointBoxDistanceSquared(Vector2 local, Vector2 half) {
  // Clamping gives the nearest point of the box, so an inside point yields 0. With half extents
  // (1,1), the point (3,0.5) has gaps 2 and 0, giving 4. The half extents must not be negative, as
  // clamp needs its low bound below its high one.
  const float gx = local.x - std::clamp(local.x, -half.x, half.x);
  const float gy = local.y - std::clamp(local.y, -half.y, half.y);
  return gx * gx + gy * gy;
}

// Whether segment pq (in the box's frame) crosses the box: clipped against
// each slab in turn.
bool SegmentCrossesBox(Vector2 p, Vector2 q, Vector2 half) {
  // enter and leave are fractions of the way from p to q. From (-3,0) to (1,0) with half extents
  // (1,1), the x slab gives 0.5 to 1, so the segment crosses.
  float enter = 0.0f;
  float leave = 1.0f;
  const float from[2] = {p.x, p.y};
  const float delta[2] = {q.x - p.x, q.y - p.y};
  const float extent[2] = {half.x, half.y};
  for (int i = 0; i < 2; ++i) {
    // A segment parallel to this slab has no crossing times; it is either within the slab all
    // along or misses the box.
    if (delta[i] == 0.0f) {
      if (from[i] < -extent[i] || from[i] > extent[i]) return false;
      continue;
    }
    float t0 = (-extent[i] - from[i]) / delta[i];
    float t1 = (extent[i] - from[i]) / delta[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// A rounded segment against a box: apart, the nearest points of two convex
// outlines include a corner of one of them.
bool BoxSegmentOverlap(const ColliderShape& box, Vector2 a, Vector2 b, float radius) {
  const Vector2 h = box.halfExtents();
  const Vector2 p = ToBox(box, a);
  const Vector2 q = ToBox(box, b);
  // A crossing has to be found first: a long segment can pass through the box with both ends and
  // all corners farther away than the radius.
  if (SegmentCrossesBox(p, q, h)) return true;
  const float reach = radius * radius;
  if (PointBoxDistanceSquared(p, h) <= reach || PointBoxDistanceSquared(q, h) <= reach) return true;
  // For a circle the point test above is already exact, so the corners could add nothing.
  if (a == b) return false;
  const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  for (const Vector2& c : corners) {
    if (SegmentDistanceSquared(p, q, c, c) <= reach) return true;
  }
  return false;
}

// Two boxes: separated along one of their four edge directions, or overlapping.
bool BoxBoxOverlap(const ColliderShape& s, const ColliderShape& t) {
  // Opposite edges are parallel, so two directions per box cover all eight edges.
  const Vector2 axes[4] = {s.axis(), {-s.axis().y, s.axis().x}, t.axis(), {-t.axis().y, t.axis().x}};
  Vector2 cs[4];
  Vector2 ct[4];
  s.Corners(cs);
  t.Corners(ct);
  for (const Vector2& axis : axes) {
    float sMin = INFINITY, sMax = -INFINITY, tMin = INFINITY, tMax = -INFINITY;
    for (int i = 0; i < 4; ++i) {
      const float ps = Dot(cs[i], axis);
      const float pt = Dot(ct[i], axis);
      sMin = std::min(sMin, ps);
      sMax = std::max(sMax, ps);
      tMin = std::min(tMin, pt);
      tMax = std::max(tMax, pt);
    }
    // The strict comparison makes boxes that only touch count as overlapping.
    if (sMax < tMin || tMax < sMin) return false;
  }
  return true;
}

using RayHit = ColliderShape::RayHit;

// A ray against a circle, from outside it.
std::optional<RayHit> RayCircle(Vector2 origin, Vector2 direction, Vector2 centre, float radius) {
  // Solves for the distance with a unit direction, so the squared term has factor 1. From (-3,0)
  // along (1,0) to a unit circle at 0, b is -3 and c is 8, giving 3 - 1 = 2.
  const Vector2 m = origin - centre;
  const float b = Dot(m, direction);
  const float c = Dot(m, m) - radius * radius;
  const float discriminant = b * b - c;
  // From outside, a positive b means the circle lies behind the ray, and a negative discriminant
  // means the line misses it.
  if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
  const float t = std::max(0.0f, -b - std::sqrt(discriminant));
  return RayHit{t, (origin + direction * t - centre).Normalized()};
}

// A ray against a box given in its own frame (centre at 0, axes x and y),
// from outside it; the normal comes back in that frame.
std::optional<RayHit> RayBoxLocal(Vector2 origin, Vector2 direction, Vector2 half) {
  float enter = 0.0f;
  float leave = INFINITY;
  Vector2 normal;
  const float from[2] = {origin.x, origin.y};
  const float delta[2] = {direction.x, direction.y};
  const float extent[2] = {half.x, half.y};
  for (int i = 0; i < 2; ++i) {
    if (delta[i] == 0.0f) {
      if (from[i] < -extent[i] || from[i] > extent[i]) return std::nullopt;
      continue;
    }
    float t0 = (-extent[i] - from[i]) / delta[i];
    float t1 = (extent[i] - from[i]) / delta[i];
    // A ray moving towards negative values meets the positive face first, so its normal is +1 on
    // this axis.
    const float side = t0 > t1 ? 1.0f : -1.0f;  // the face met first
    if (t0 > t1) std::swap(t0, t1);
    // The ray is inside only once it has entered both slabs, so the later entry gives both the
    // distance and the normal.
    if (t0 > enter) {
      enter = t0;
      normal = i == 0 ? Vector2{side, 0.0f} : Vector2{0.0f, side};
    }
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return RayHit{enter, normal};
}

std::optional<RayHit> Nearer(std::optional<RayHit> a, std::optional<RayHit> b) {
  if (!a) return b;
  if (!b) return a;
  return a->distance <= b->distance ? a : b;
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
    // The half width of the turned box: with axis (0.6,0.8) and half extents (2,1), ex is 1.2 +
    // 0.8 = 2 and ey is 1.6 + 0.6 = 2.2.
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
  // The mirror negates x after the turn: at 90 degrees (0,1) becomes (-1,0), or (1,0) when
  // mirrored.
  auto turn = [&](Vector2 v) { return Vector2{flip * (c * v.x - s * v.y), s * v.x + c * v.y}; };
  ColliderShape placed = *this;
  placed.a_ = turn(a_) + position;
  placed.b_ = turn(b_) + position;
  // The axis is a direction, so it is turned but not moved.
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
  if (sBox && tBox) return BoxBoxOverlap(s, t);
  return sBox ? BoxSegmentOverlap(s, t.a_, t.b_, t.radius_) : BoxSegmentOverlap(t, s.a_, s.b_, s.radius_);
}

float ColliderShape::Distance(Vector2 point) const {
  if (kind_ == Kind::Box) return std::sqrt(PointBoxDistanceSquared(ToBox(*this, point), half_));
  return std::max(0.0f, std::sqrt(SegmentDistanceSquared(a_, b_, point, point)) - radius_);
}

std::optional<RayHit> ColliderShape::Raycast(Vector2 origin, Vector2 direction, float maxDistance) const {
  // The ray helpers below expect an origin outside the outline, so a start inside or on it is
  // answered here.
  if (Distance(origin) <= 0.0f) return RayHit{0.0f, -direction};
  std::optional<RayHit> hit;
  if (kind_ == Kind::Box) {
    const Vector2 u = axis_;
    const Vector2 v{-u.y, u.x};
    const Vector2 localDirection{Dot(direction, u), Dot(direction, v)};
    hit = RayBoxLocal(ToBox(*this, origin), localDirection, half_);
    if (hit) hit->normal = u * hit->normal.x + v * hit->normal.y;
  } else {
    hit = Nearer(RayCircle(origin, direction, a_, radius_), RayCircle(origin, direction, b_, radius_));
    if (a_ != b_) {
      // The straight sides: the box between the end circles.
      const Vector2 along = b_ - a_;
      // Its short ends lie within the end circles, so a circle is met before them. With ends
      // (-1,0) and (1,0) and radius 0.5, a ray down from (0,3) misses both circles and meets this
      // box at 2.5.
      const ColliderShape side = Box((a_ + b_) * 0.5f, {0.5f * along.Magnitude(), radius_}, along.Normalized());
      hit = Nearer(hit, side.Raycast(origin, direction, maxDistance));
    }
  }
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

}  // namespace gelbound
