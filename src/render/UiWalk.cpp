/*
 * Walks the canvases depth first and passes each shown UI object to a callback with its rect and
 * clip. Walk hands the clip down by value, so a grid narrows it for its own descendants and leaves
 * its siblings' alone.
 */
#include "render/UiWalk.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/CanvasList.h"
#include "platform/ui/GridLayoutGroup.h"

namespace gelbound {

namespace {

void Walk(GameObject& object, std::optional<Rect> clip, const std::function<void(const UiNode&)>& visit) {
  if (!object.activeInHierarchy()) return;
  // An object without a RectTransform is not visited itself, but its children still are.
  if (const auto* rectTransform = object.GetComponent<RectTransform>()) {
    const Rect rect = rectTransform->ScreenRect();
    // Testing the width is enough, because Intersect returns zero for both sizes when the rects
    // miss each other in either direction.
    if (clip && Intersect(rect, *clip).width <= 0.0f) return;
    visit(UiNode{object, rect, clip});
    if (object.GetComponent<GridLayoutGroup>()) clip = clip ? Intersect(*clip, rect) : rect;
  }
  for (Transform* child : object.transform.children()) Walk(*child->gameObject(), clip, visit);
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || bottom <= top) return {left, top, 0.0f, 0.0f};
  return {left, top, right - left, bottom - top};
}

void VisitUi(const Scene& scene, const std::function<void(const UiNode&)>& visit) {
  CanvasList* list = scene.FindService<CanvasList>();
  if (!list) return;
  for (RectTransform* canvas : list->Canvases()) Walk(*canvas->gameObject(), std::nullopt, visit);
}

}  // namespace gelbound
