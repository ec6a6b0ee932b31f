/*
 * Builds outlines as signed distance functions, each with a bounding box. The basic shapes measure
 * a point directly, Star goes through Polar and Polygon, and the combining methods wrap their
 * inputs' functions, so a compound shape is a tree of calls run for each point. Captures are
 * copies, which lets a result outlive the temporaries it was made from.
 */
#include "render/art/Shape.h"

#include <algorithm>
#include <numbers>

namespace gelbound {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

// Subtracting from the distance shifts the zero line. With -3, a point 2 inside the edge reads -2
// + 3 = 1, now outside.
Shape Shape::Grown(float amount) const {
  auto d = distance;
  return {[d, amount](Vector2 p) { return d(p) - amount; }, min - Vector2{amount, amount},
          max + Vector2{amount, amount}};
}

Shape Shape::Moved(Vector2 by) const {
  auto d = distance;
  return {[d, by](Vector2 p) { return d(p - by); }, min + by, max + by};
}

Shape Shape::Circle(Vector2 centre, float radius) {
  return {[centre, radius](Vector2 p) { return (p - centre).Magnitude() - radius; }, centre - Vector2{radius, radius},
          centre + Vector2{radius, radius}};
}

// Approximates the distance from two scaled lengths; the radii must not be zero. With radii 8 and
// 5, a point 16 right of the centre has k0 = 2 and k1 = 0.25, giving 2 * 1 / 0.25 = 8.
Shape Shape::Ellipse(Vector2 centre, float rx, float ry) {
  return {[centre, rx, ry](Vector2 p) {
            const Vector2 q = p - centre;
            const float k0 = Vector2{q.x / rx, q.y / ry}.Magnitude();
            const float k1 = Vector2{q.x / (rx * rx), q.y / (ry * ry)}.Magnitude();
            // At the centre k1 is zero, and the nearest edge is the smaller radius away.
            return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
          },
          centre - Vector2{rx, ry}, centre + Vector2{rx, ry}};
}

Shape Shape::Box(Vector2 centre, Vector2 half, float cornerRadius, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  // Half the diagonal holds the box at whatever angle it is turned.
  const float reach = half.Magnitude();
  return {[=](Vector2 p) {
            const Vector2 d = p - centre;
            const Vector2 local{c * d.x + s * d.y, -s * d.x + c * d.y};
            // Measures from a box smaller by the corner radius, which comes off again at the end.
            // With half-width 46 and radius 14, a point 46 to the right gives 14 - 14 = 0, on the
            // edge.
            const Vector2 q{std::abs(local.x) - half.x + cornerRadius, std::abs(local.y) - half.y + cornerRadius};
            const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
          },
          centre - Vector2{reach, reach}, centre + Vector2{reach, reach}};
}

Shape Shape::Segment(Vector2 a, Vector2 b, float radius) {
  return {[=](Vector2 p) {
            const Vector2 pa = p - a;
            const Vector2 ba = b - a;
            const float len = Dot(ba, ba);
            // Clamping to the ends makes the round caps; if a equals b, the shape is a circle.
            const float h = len > 0.0f ? std::clamp(Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
            return (pa - ba * h).Magnitude() - radius;
          },
          Vector2{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius},
          Vector2{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius}};
}

Shape Shape::Polygon(std::vector<Vector2> points) {
  Vector2 lo = points.empty() ? Vector2{} : points[0];
  Vector2 hi = lo;
  for (Vector2 v : points) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  return {[pts = std::move(points)](Vector2 p) {
            // Fewer than three points enclose nothing, so the whole plane reads as far outside.
            if (pts.size() < 3) return 1e9f;
            float d = Dot(p - pts[0], p - pts[0]);
            float sign = 1.0f;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const Vector2 e = pts[j] - pts[i];
              const Vector2 w = p - pts[i];
              const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
              d = std::min(d, Dot(b, b));
              // Even-odd rule: the sign flips for each edge crossed on one side of the point, so
              // winding order doesn't matter. The half-open range counts a vertex once where the
              // outline passes through it.
              const bool c1 = p.y >= pts[i].y;
              const bool c2 = p.y < pts[j].y;
              const bool c3 = e.x * w.y > e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          },
          lo, hi};
}

Shape Shape::Ring(Vector2 centre, float radius, float thickness) {
  // Half the thickness lies on either side of the radius: 28 and 5 fill from 25.5 to 30.5.
  return {[=](Vector2 p) { return std::abs((p - centre).Magnitude() - radius) - thickness / 2; },
          centre - Vector2{radius + thickness, radius + thickness},
          centre + Vector2{radius + thickness, radius + thickness}};
}

Shape Shape::Star(Vector2 centre, float outer, float inner, int points, float turnDegrees) {
  std::vector<Vector2> tips;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate: five points step by 36 degrees.
    tips.push_back(Polar(centre, i % 2 ? inner : outer, turnDegrees + i * 180.0f / points));
  }
  return Polygon(std::move(tips));
}

Vector2 Polar(Vector2 centre, float radius, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  return centre + Vector2{std::cos(rad), std::sin(rad)} * radius;
}

Shape Shape::Union(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](Vector2 p) { return std::min(da(p), db(p)); },
          Vector2{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          Vector2{std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Cutting can't enlarge a, so its box still holds the result.
Shape Shape::Subtract(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](Vector2 p) { return std::max(da(p), -db(p)); }, a.min, a.max};
}

// Boxes that don't meet leave min beyond max, an empty box.
Shape Shape::Intersection(const Shape& a, const Shape& b) {
  return {[da = a.distance, db = b.distance](Vector2 p) { return std::max(da(p), db(p)); },
          Vector2{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          Vector2{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace gelbound
