#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/SceneListEntry.h"

namespace gelbound {

// A rectangle of the 1280 x 720 reference layout: origin top left, y down.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool operator==(const Rect&) const = default;
};

// Where a widget sits: anchors as fractions of the parent's rect (the
// screen for a root), a pivot, an offset of the pivot from the anchors, and
// a size (added to the anchors' span when they stretch). Under a
// GridLayoutGroup the grid places the rect instead.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  Rect ScreenRect() const;
  // The rect of the nearest parent that has one, or the screen.
  Rect ParentRect() const;

  // Convenience for building layouts: a fixed-size rect anchored at one point.
  void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint = {0.5f, 0.5f});
  // Fills the parent, inset by `margin` on every side.
  void Stretch(float margin = 0.0f);

  // Joins the scene's CanvasList while enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

  SceneListEntry& ListEntry() { return listEntry_; }
  const SceneListEntry& ListEntry() const { return listEntry_; }

 private:
  SceneListEntry listEntry_;
};

}  // namespace gelbound
