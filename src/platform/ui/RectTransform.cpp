/*
 * Resolves layout on demand by walking up the transforms. ScreenRect lets a grid on the direct
 * parent decide first; otherwise it asks ParentRect, which calls ScreenRect on the nearest
 * ancestor that has a rect, and the recursion ends at the reference screen. Nothing is cached, so
 * a changed ancestor shows at the next call, and each call costs a walk to the root.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/GridLayoutGroup.h"

namespace gelbound {

void RectTransform::OnEnable() { GetScene().Service<CanvasList>().Add(*this); }

void RectTransform::OnDisable() {
  if (auto* list = GetScene().FindService<CanvasList>()) list->Remove(*this);
}

Rect RectTransform::ParentRect() const {
  for (const Transform* p = transform().parent(); p; p = p->parent()) {
    if (const auto* rect = p->gameObject()->GetComponent<RectTransform>()) return rect->ScreenRect();
  }
  return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
}

Rect RectTransform::ScreenRect() const {
  if (const Transform* p = transform().parent()) {
    // Only the direct parent's grid counts; deeper descendants are laid out by their own anchors.
    if (const auto* grid = p->gameObject()->GetComponent<GridLayoutGroup>()) {
      if (auto cell = grid->CellRectOf(*gameObject())) return *cell;
    }
  }
  const Rect parent = ParentRect();
  const float left = parent.x + parent.width * anchorMin.x;
  const float top = parent.y + parent.height * anchorMin.y;
  // Equal anchors make the span 0, so sizeDelta is then the whole size.
  const float spanW = parent.width * (anchorMax.x - anchorMin.x);
  const float spanH = parent.height * (anchorMax.y - anchorMin.y);
  const float width = spanW + sizeDelta.x;
  const float height = spanH + sizeDelta.y;
  // The pivot sits at the anchors' centre plus the offset.
  const float pivotX = left + spanW * pivot.x + anchoredPosition.x;
  const float pivotY = top + spanH * pivot.y + anchoredPosition.y;
  return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {};
  // The margin is taken off both sides: 10 in a parent 1280 wide gives width 1260, centred at 640,
  // so left is 10.
  sizeDelta = {-2.0f * margin, -2.0f * margin};
}

}  // namespace gelbound
