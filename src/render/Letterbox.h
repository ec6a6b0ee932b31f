#pragma once

#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

// The 1280 x 720 reference layout scaled to fit an output of any shape,
// centred, keeping its aspect: bars fill the rest.
struct Letterbox {
  float scale = 1.0f;
  Vector2 offset;

  static Letterbox Fit(float outputWidth, float outputHeight);

  Vector2 ToReference(Vector2 output) const { return (output - offset) / scale; }
  Vector2 ToOutput(Vector2 reference) const { return reference * scale + offset; }
  Rect ToOutput(const Rect& reference) const;
  // The layout's own area in output pixels.
  Rect Area() const;
};

}  // namespace gelbound
