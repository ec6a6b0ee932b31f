#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

class Dropdown;
class Joystick;

// Where the parts of a control sit, in reference pixels, shared by drawing
// and pointer routing so that what a player sees is what a tap hits.

// The rows of an open choice list: below the box, or above it when they
// would run off the bottom of the screen.
std::vector<Rect> DropdownOptionRects(const Dropdown& dropdown, const Rect& box);

struct StickGeometry {
  Vector2 base;         // where the base is drawn
  float radius = 0.0f;  // the base's radius
  float reach = 0.0f;   // how far the handle travels from the base
};
// A stick's base: its rect's centre, or where the thumb put it for a
// floating or dynamic stick that is held; drawn wholly inside the layout.
StickGeometry StickGeometryOf(const Joystick& stick, const Rect& rect);

// The area where a touch takes hold of a stick: its own rect for a fixed
// stick; for floating and dynamic ones also the half of the screen its rect
// is on (left for movement and right for aim, or the other way round for a
// left-handed player).
bool StickCatches(const Joystick& stick, const Rect& rect, Vector2 point);

// The filled part of a slider's bar.
Rect SliderFill(float normalizedValue, const Rect& bar);

}  // namespace gelbound
