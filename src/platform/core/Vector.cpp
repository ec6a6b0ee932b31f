#include "platform/core/Vector.h"

#include <numbers>

namespace gelbound {

namespace {

float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Rotation Rotation::Euler(float /*x*/, float y, float z) {
  // Only 0 and 180 are meaningful about the y axis in a top-down game; read
  // anything nearer 180 than 0 as the mirror.
  const float yn = NormalizeDegrees(y);
  const bool mirror = yn > 90.0f && yn < 270.0f;
  return {NormalizeDegrees(z), mirror};
}

Vector3 Rotation::EulerAngles() const { return {0.0f, mirrored ? 180.0f : 0.0f, NormalizeDegrees(angle)}; }

// With g = Mirror^m · Turn(a): Turn(a) · Mirror = Mirror · Turn(-a), so
// (m1, a1) ∘ (m2, a2) = (m1 xor m2, m2 ? a2 - a1 : a1 + a2).
Rotation Rotation::operator*(Rotation inner) const {
  return {NormalizeDegrees(inner.mirrored ? inner.angle - angle : angle + inner.angle), mirrored != inner.mirrored};
}

Rotation Rotation::Inverse() const { return {NormalizeDegrees(mirrored ? angle : -angle), mirrored}; }

Vector2 Rotation::Apply(Vector2 v) const {
  const float rad = angle * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  Vector2 turned{c * v.x - s * v.y, s * v.x + c * v.y};
  if (mirrored) turned.x = -turned.x;
  return turned;
}

}  // namespace gelbound
