#pragma once

#include <string>
#include <vector>

#include "render/art/Canvas.h"

namespace gelbound {

// The closed outlines of `shape` (its zero distance) inside the box from
// `min` to `max`, traced on a grid `step` units fine: outer edges and the
// edges of holes alike, each a loop of points. Where the shape runs past
// the box, its outline follows the box's edge.
std::vector<std::vector<Vector2>> TraceOutlines(const Shape& shape, Vector2 min, Vector2 max, float step);

// The canvas's layers as an SVG picture `pixelWidth` x `pixelHeight` big,
// one path per layer in the canvas's drawing units.
std::string SvgOf(const Canvas& canvas, int pixelWidth, int pixelHeight);

}  // namespace gelbound
