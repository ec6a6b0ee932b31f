#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Color.h"
#include "render/art/Shape.h"

namespace gelbound {

// One fill of a painting: a shape and its colour, blended from `top` to
// `bottom` across the shape's box (the same colour for a plain fill).
struct CanvasLayer {
  Shape shape;
  Color top;
  Color bottom;
};

// A picture being painted: shapes filled with soft (anti-aliased) edges on
// a clear square of pixels. Painting happens in units of 1/100 of the width,
// so a painter draws the same picture at any resolution. Every fill is kept
// as a layer too, for pictures drawn as outlines (SVG) instead of pixels.
class Canvas {
 public:
  static constexpr float kUnits = 100.0f;

  // `paintPixels` false keeps the layers only.
  Canvas(int width, int height, bool paintPixels = true);

  int width() const { return width_; }
  int height() const { return height_; }
  // Height in drawing units (100 for a square).
  float UnitsHigh() const { return height_ / scale_; }

  void Fill(const Shape& shape, Color color);
  // A vertical blend from `top` to `bottom` across the shape's box.
  void Fill(const Shape& shape, Color top, Color bottom);
  // The shape with an outline of `width` units around it.
  void Draw(const Shape& shape, Color fill, Color outline, float width = 3.0f);

  // 32-bit ARGB pixels, straight alpha, row by row.
  std::vector<std::uint32_t> Argb() const;
  // The fills so far, first painted first.
  const std::vector<CanvasLayer>& Layers() const { return layers_; }

 private:
  template <class ColourAt>
  void Paint(const Shape& shape, ColourAt colourAt);

  int width_;
  int height_;
  float scale_;  // pixels per unit
  bool paintPixels_;
  std::vector<Color> pixels_;  // straight alpha
  std::vector<CanvasLayer> layers_;
};

}  // namespace gelbound
