/*
 * Lists the widget with its scene while it is enabled, and computes the fade of pop-ups.
 */
#include "platform/ui/WorldWidget.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/WorldWidgetList.h"

namespace gelbound {

void WorldWidget::OnEnable() { GetScene().Service<WorldWidgetList>().Add(*this); }

void WorldWidget::OnDisable() {
  if (auto* list = GetScene().FindService<WorldWidgetList>()) list->Remove(*this);
}

// Up to 0.5 the formula gives 1 or more and is clamped to 1; at 0.75 it gives 0.5.
float WorldWidget::Opacity(float progress) { return std::clamp(2.0f - 2.0f * progress, 0.0f, 1.0f); }

}  // namespace gelbound
