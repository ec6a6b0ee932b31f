/*
 * Small value types for points, directions and top-down rotations. Arithmetic returns new values,
 * and the compound assignments are built on the binary operators. Equality compares the fields
 * exactly, with no tolerance for rounding. A Vector2 turns into a Vector3 with z 0 implicitly,
 * while the way back needs xy().
 */
#pragma once

#include <cmath>

namespace gelbound {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  Vector2 Normalized() const {
    const float m = Magnitude();
    // Too short a vector gives zero instead of a division by almost nothing, so callers can get
    // length 0 as well as 1. (3, 4) gives (0.6, 0.8).
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: as the game writes 2D positions

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 xy() const { return {x, y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
  }
  // Depth counts: (3, 0, 0) and (0, 0, 4) are 5 apart.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// A top-down rotation: a turn about the screen axis, optionally mirrored
// left-right first (the game writes that as a y rotation of 180 degrees).
struct Rotation {
  // Not always within [0, 360): Transform::Rotate adds without wrapping, and == then tells 370
  // from 10.
  float angle = 0.0f;  // degrees, counter-clockwise
  bool mirrored = false;

  // x is ignored and y only decides the mirror: (0, 170, -90) gives angle 270, mirrored.
  static Rotation Euler(float x, float y, float z);
  static constexpr Rotation Identity() { return {}; }

  // Euler angles as the game reads them: (0, 0 or 180, angle in [0, 360)).
  Vector3 EulerAngles() const;
  // this applied after `inner` (parent ∘ child).
  Rotation operator*(Rotation inner) const;
  // A mirrored rotation is its own inverse and keeps its angle; an unmirrored 30 becomes 330.
  Rotation Inverse() const;
  // Turns first, then negates x if mirrored: at 90 degrees with the mirror, (0, 1) turns to (-1,
  // 0) and ends as (1, 0).
  Vector2 Apply(Vector2 v) const;
  bool operator==(const Rotation&) const = default;
};

}  // namespace gelbound
