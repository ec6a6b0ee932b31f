#include "platform/ui/WorldWidget.h"

#include <algorithm>

namespace gelbound {

float WorldWidget::Opacity(float progress) { return std::clamp(2.0f - 2.0f * progress, 0.0f, 1.0f); }

}  // namespace gelbound
