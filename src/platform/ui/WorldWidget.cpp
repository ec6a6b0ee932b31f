#include "platform/ui/WorldWidget.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace gelbound {

void WorldWidget::Update() { age_ += Time::deltaTime; }

float WorldWidget::Progress() const { return lifetime > 0.0f ? std::clamp(age_ / lifetime, 0.0f, 1.0f) : 0.0f; }

float WorldWidget::Opacity() const { return std::clamp(2.0f - 2.0f * Progress(), 0.0f, 1.0f); }

}  // namespace gelbound
