#pragma once

#include <functional>
#include <optional>

#include "platform/ui/RectTransform.h"

namespace gelbound {

class GameObject;
class Scene;

// One shown UI object: its rect in reference pixels, and the area its grid
// containers let it show in (none: the whole screen).
struct UiNode {
  GameObject& object;
  Rect rect;
  std::optional<Rect> clip;
};

// Every UI object (one with a RectTransform) active in the hierarchy, in
// drawing order: parents before children, siblings in order, canvases (UI
// objects with none above them) in the order they were made; the world's
// objects are never visited. Objects scrolled wholly out of their grid are
// skipped, with their children.
void VisitUi(const Scene& scene, const std::function<void(const UiNode&)>& visit);

// The overlap of two rects (zero-sized when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace gelbound
