#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "render/Letterbox.h"
#include "render/UiInput.h"
#include "render/UiWalk.h"

// The fingertip check of every control a player can tap, shared by the
// menu's screens and the runs'.
namespace gelbound::testing {

// About 7 mm: the least a fingertip hits without catching a neighbour.
inline constexpr float kFingertipPoints = 44.0f;

// The control a node is to a tap, if any: what a pointer landing on it
// would press, drag, open or type into.
inline const Component* TapTarget(const GameObject& object) {
  for (const Component* control : {static_cast<const Component*>(object.GetComponent<Button>()),
                                   static_cast<const Component*>(object.GetComponent<Dropdown>()),
                                   static_cast<const Component*>(object.GetComponent<InputField>())}) {
    if (control && control->IsEnabled()) return control;
  }
  const Slider* slider = object.GetComponent<Slider>();
  return slider && slider->IsEnabled() && slider->interactable ? slider : nullptr;
}

// Every control of `scene` that a tap reaches (nothing lies over its
// middle), shown at `width` x `height` pixels of `pixelsPerPoint` pixels a
// point, that is under a fingertip's size in either direction.
inline std::vector<std::string> TapSizeFaults(const Scene& scene, int width, int height, float pixelsPerPoint) {
  const Letterbox box = Letterbox::Fit(float(width) / pixelsPerPoint, float(height) / pixelsPerPoint);
  const UiInput pointer;
  std::vector<std::string> faults;
  VisitUi(scene, [&](const UiNode& node) {
    const Component* control = TapTarget(node.object);
    if (!control) return;
    const Rect shown = node.clip ? Intersect(node.rect, *node.clip) : node.rect;
    if (pointer.TappedAt(scene, shown.Centre()) != control) return;
    const Rect points = box.ToOutput(shown);
    if (points.width < kFingertipPoints || points.height < kFingertipPoints) {
      faults.push_back(node.object.Path() + ": " + std::to_string(std::lround(points.width)) + " x " +
                       std::to_string(std::lround(points.height)) + " points");
    }
  });
  return faults;
}

}  // namespace gelbound::testing
