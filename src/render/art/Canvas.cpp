/*
 * Paints shapes, given as distance functions, into a buffer of float colours and keeps each fill
 * as a layer. Both Fill overloads record the layer first and then call Paint, which does nothing
 * on a canvas without pixels. Argb packs the buffer at the end.
 */
#include "render/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace gelbound {

namespace {

std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Canvas::Canvas(int width, int height, bool paintPixels)
    : width_(width),
      height_(height),
      scale_(width / kUnits),
      paintPixels_(paintPixels),
      pixels_(paintPixels ? static_cast<std::size_t>(width * height) : 0, Color::Clear()) {}

template <class ColourAt>
void Canvas::Paint(const Shape& shape, ColourAt colourAt) {
  if (!paintPixels_) return;
  // One extra pixel on each side makes room for the soft edge; clamping to the canvas keeps the
  // index below in range.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x * scale_)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y * scale_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.max.x * scale_)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.max.y * scale_)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vector2 p{(x + 0.5f) / scale_, (y + 0.5f) / scale_};
      // The distance is turned from units into pixels, giving a ramp one pixel wide: 0.5 on the
      // edge, 1 from half a pixel inside, 0 from half a pixel outside.
      const float coverage = std::clamp(0.5f - shape.distance(p) * scale_, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color src = colourAt(p);
      const float sa = src.a * coverage;
      Color& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
      const float outA = sa + dst.a * (1.0f - sa);
      if (outA <= 0.0f) continue;
      // Stored colours aren't premultiplied, so the weighted sum is divided by the new alpha; the
      // check above avoids dividing by zero.
      const auto over = [&](float s, float d) { return (s * sa + d * dst.a * (1.0f - sa)) / outA; };
      dst = {over(src.r, dst.r), over(src.g, dst.g), over(src.b, dst.b), outA};
    }
  }
}

void Canvas::Fill(const Shape& shape, Color color) {
  layers_.push_back({shape, color, color});
  Paint(shape, [color](Vector2) { return color; });
}

void Canvas::Fill(const Shape& shape, Color top, Color bottom) {
  layers_.push_back({shape, top, bottom});
  const float y0 = shape.min.y;
  // The lower limit keeps a shape without height from dividing by zero.
  const float span = std::max(shape.max.y - shape.min.y, 1e-3f);
  Paint(shape, [=](Vector2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / span, 0.0f, 1.0f)); });
}

void Canvas::Draw(const Shape& shape, Color fill, Color outline, float width) {
  // The outline is a whole grown shape under the fill, not a ring, so it shows through a
  // translucent fill.
  Fill(shape.Grown(width), outline);
  Fill(shape, fill);
}

std::vector<std::uint32_t> Canvas::Argb() const {
  std::vector<std::uint32_t> out;
  out.reserve(pixels_.size());
  for (const Color& c : pixels_) {
    out.push_back(Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b));
  }
  return out;
}

}  // namespace gelbound
