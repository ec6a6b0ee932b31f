/*
 * Works out cell rects and scroll limits from the transform's children on each call and stores no
 * layout. Activating or reordering a child therefore moves its later siblings at the next query.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace gelbound {

namespace {

int ActiveChildCount(const Transform& t) {
  int count = 0;
  for (const Transform* child : t.children()) count += child->gameObject()->activeSelf() ? 1 : 0;
  return count;
}

Rect OwnRect(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  return rect ? rect->ScreenRect() : Rect{0, 0, RectTransform::kReferenceWidth, RectTransform::kReferenceHeight};
}

}  // namespace

// The cell index is the number of active siblings ahead of the child, so inactive ones leave no
// gap.
std::optional<Rect> GridLayoutGroup::CellRectOf(const GameObject& child) const {
  int index = 0;
  for (const Transform* sibling : transform().children()) {
    if (sibling->gameObject() == &child) break;
    index += sibling->gameObject()->activeSelf() ? 1 : 0;
  }
  if (child.transform.parent() != &transform()) return std::nullopt;
  const int cols = std::max(1, columns);
  const Rect area = OwnRect(*gameObject());
  // With 4 columns, index 5 lands in column 1, row 1.
  const int col = index % cols;
  const int row = index / cols;
  return Rect{area.x + padding + col * (cellSize.x + spacing.x),
              area.y + padding + row * (cellSize.y + spacing.y) - scroll, cellSize.x, cellSize.y};
}

float GridLayoutGroup::ContentHeight() const {
  const int cols = std::max(1, columns);
  // Division rounded up: 9 children in 4 columns give (9 + 3) / 4 = 3 rows.
  const int rows = (ActiveChildCount(transform()) + cols - 1) / cols;
  return rows == 0 ? 0.0f : 2 * padding + rows * cellSize.y + (rows - 1) * spacing.y;
}

// Content shorter than the rect gives 0, which also keeps the clamp range in ScrollBy valid.
float GridLayoutGroup::MaxScroll() const { return std::max(0.0f, ContentHeight() - OwnRect(*gameObject()).height); }

void GridLayoutGroup::ScrollBy(float pixels) { scroll = std::clamp(scroll + pixels, 0.0f, MaxScroll()); }

}  // namespace gelbound
