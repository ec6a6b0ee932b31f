/*
 * Fits the reference layout into an output with one scale for both axes and a centring offset,
 * which the conversions then apply.
 */
#include "render/Letterbox.h"

#include <algorithm>

namespace gelbound {

Letterbox Letterbox::Fit(float outputWidth, float outputHeight) {
  constexpr float w = RectTransform::kReferenceWidth;
  constexpr float h = RectTransform::kReferenceHeight;
  Letterbox box;
  // A 1920 x 1200 output gives min(1.5, 1.67) = 1.5 and bars of 60 above and below. The lower
  // limit keeps ToReference from dividing by zero.
  box.scale = std::max(std::min(outputWidth / w, outputHeight / h), 1e-3f);
  box.offset = {(outputWidth - w * box.scale) / 2, (outputHeight - h * box.scale) / 2};
  return box;
}

Rect Letterbox::ToOutput(const Rect& reference) const {
  const Vector2 topLeft = ToOutput(Vector2{reference.x, reference.y});
  return {topLeft.x, topLeft.y, reference.width * scale, reference.height * scale};
}

Rect Letterbox::Area() const {
  return ToOutput(Rect{0, 0, RectTransform::kReferenceWidth, RectTransform::kReferenceHeight});
}

}  // namespace gelbound
