/*
 * Works out where the parts of choice lists, sticks and sliders lie, as plain functions of a
 * control and its rect that change neither.
 */
#include "render/WidgetGeometry.h"

#include <algorithm>

#include "platform/input/Joystick.h"
#include "platform/ui/Dropdown.h"

namespace gelbound {

// Rows are as tall as the box. With a box at y 200, 40 tall, three rows opening above start at 80,
// 120 and 160, so the first option stays on top. When neither side has room, the list opens below.
std::vector<Rect> DropdownOptionRects(const Dropdown& dropdown, const Rect& box) {
  const int count = static_cast<int>(dropdown.options.size());
  const float rowHeight = box.height;
  const bool above =
      box.y + box.height + rowHeight * count > RectTransform::kReferenceHeight && box.y > rowHeight * count;
  std::vector<Rect> rows;
  for (int i = 0; i < count; ++i) {
    const float y = above ? box.y - rowHeight * (count - i) : box.y + box.height + rowHeight * i;
    rows.push_back({box.x, y, box.width, rowHeight});
  }
  return rows;
}

// The upper clamp bounds are raised to at least the radius because std::clamp needs its low bound
// no greater than its high one, even for an oversized stick.
StickGeometry StickGeometryOf(const Joystick& stick, const Rect& rect) {
  StickGeometry g;
  g.radius = std::min(rect.width, rect.height) / 2;
  g.reach = g.radius * stick.handleRange;
  const Vector2 base = stick.IsHeld() && stick.Mode() != JoystickMode::Fixed ? stick.baseCentre : rect.Centre();
  // A thumb near the edge still reads from where it landed; only the
  // drawing moves in, so the base and its knob never leave the window.
  g.base = {std::clamp(base.x, g.radius, std::max(g.radius, RectTransform::kReferenceWidth - g.radius)),
            std::clamp(base.y, g.radius, std::max(g.radius, RectTransform::kReferenceHeight - g.radius))};
  return g;
}

// The stick's own rect wins before the halves are compared. A point exactly on the middle line
// counts as right.
bool StickCatches(const Joystick& stick, const Rect& rect, Vector2 point) {
  if (rect.Contains(point)) return true;
  if (stick.Mode() == JoystickMode::Fixed) return false;
  const float half = RectTransform::kReferenceWidth / 2;
  const bool leftHalf = point.x < half;
  const bool stickOnTheLeft = rect.Centre().x < half;
  const bool onScreen = point.x >= 0 && point.y >= 0 && point.x < RectTransform::kReferenceWidth &&
                        point.y < RectTransform::kReferenceHeight;
  return onScreen && leftHalf == stickOnTheLeft;
}

// Grows from the left edge: 0.25 of a 200-wide bar fills 50.
Rect SliderFill(float normalizedValue, const Rect& bar) {
  return {bar.x, bar.y, bar.width * std::clamp(normalizedValue, 0.0f, 1.0f), bar.height};
}

}  // namespace gelbound
