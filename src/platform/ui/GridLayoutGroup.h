#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

class GameObject;

// Lays its active children out in rows of `columns` cells, left to right,
// top to bottom. When the rows overflow the rect, `scroll` (pixels) moves
// the content up; the frontend drags it within [0, MaxScroll()].
class GridLayoutGroup : public ComponentOf<GridLayoutGroup> {
 public:
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{8.0f, 8.0f};
  float padding = 8.0f;
  int columns = 4;
  float scroll = 0.0f;

  std::optional<Rect> CellRectOf(const GameObject& child) const;
  float ContentHeight() const;
  float MaxScroll() const;
  void ScrollBy(float pixels);
};

}  // namespace gelbound
