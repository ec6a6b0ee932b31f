#pragma once

#include <functional>
#include <vector>

#include "platform/core/Vector.h"

namespace gelbound {

// A filled outline for painting pictures: the signed distance from a point
// to its edge (negative inside), and a box that holds it. Coordinates are
// the canvas's drawing units, y down.
struct Shape {
  std::function<float(Vector2)> distance;
  Vector2 min;
  Vector2 max;

  // The same outline pushed outwards by `amount` (inwards when negative).
  Shape Grown(float amount) const;
  Shape Moved(Vector2 by) const;

  static Shape Circle(Vector2 centre, float radius);
  static Shape Ellipse(Vector2 centre, float rx, float ry);
  // A box of half-extents `half` with rounded corners, turned `degrees` clockwise.
  static Shape Box(Vector2 centre, Vector2 half, float cornerRadius = 0.0f, float degrees = 0.0f);
  // A thick line with round ends.
  static Shape Segment(Vector2 a, Vector2 b, float radius);
  static Shape Polygon(std::vector<Vector2> points);
  static Shape Ring(Vector2 centre, float radius, float thickness);
  // A star of `points` tips, the first at `turnDegrees` (clockwise from the right).
  static Shape Star(Vector2 centre, float outer, float inner, int points, float turnDegrees = -90.0f);
  static Shape Union(const Shape& a, const Shape& b);
  static Shape Subtract(const Shape& a, const Shape& b);
  static Shape Intersection(const Shape& a, const Shape& b);
};

// The point `radius` from `centre` at `degrees` clockwise from the right (y down).
Vector2 Polar(Vector2 centre, float radius, float degrees);

}  // namespace gelbound
