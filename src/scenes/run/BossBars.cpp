#include "scenes/run/BossBars.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "run/MoveMob.h"

namespace gelbound {

namespace {

constexpr Vector2 kLayoutHalf{RectTransform::kReferenceWidth / 2, RectTransform::kReferenceHeight / 2};

}  // namespace

std::vector<MoveMob*> BossBars::LivingBosses(const Scene& scene) {
  std::vector<MoveMob*> bosses = scene.FindObjectsOfType<MoveMob>();
  std::erase_if(bosses, [](const MoveMob* mob) { return !mob->Boss || mob->Health <= 0; });
  return bosses;
}

std::optional<Vector2> BossBars::ArrowAt(Vector2 offset, Vector2 viewHalf) {
  if (std::abs(offset.x) <= viewHalf.x && std::abs(offset.y) <= viewHalf.y) return std::nullopt;
  if (viewHalf.x <= 0.0f || viewHalf.y <= 0.0f) return std::nullopt;
  // The layout fills the view's height, or its width on a view narrower
  // than the layout: layout pixels per world unit.
  const float perUnit = std::min(kLayoutHalf.y / viewHalf.y, kLayoutHalf.x / viewHalf.x);
  const Vector2 towards{offset.x * perUnit, -offset.y * perUnit};
  // The room from the centre to where an arrow may sit, towards the boss:
  // upwards it stops under the HUD's top bar.
  const float roomX = kLayoutHalf.x - kEdgeMargin;
  const float roomY = towards.y < 0.0f ? kLayoutHalf.y - kTopEdge : kLayoutHalf.y - kEdgeMargin;
  const float fit = std::min(towards.x != 0.0f ? roomX / std::abs(towards.x) : 1e9f,
                             towards.y != 0.0f ? roomY / std::abs(towards.y) : 1e9f);
  return kLayoutHalf + towards * std::min(fit, 1.0f);
}

std::string BossBars::ArrowPicture(Vector2 offset) {
  const float degrees = std::atan2(offset.y, offset.x) * 180.0f / 3.14159265f;
  const int step = static_cast<int>(std::lround(degrees / (360.0f / kDirections)));
  return "ui/pointer/" + std::to_string(((step % kDirections) + kDirections) % kDirections);
}

std::string BossBars::BossName(const MoveMob& boss) { return boss.gameObject()->name; }

void BossBars::ShowRow(std::size_t row, const MoveMob* boss) {
  if (rows[row]) rows[row]->SetActive(boss != nullptr);
  Image* arrow = row < arrows.size() ? arrows[row].get() : nullptr;
  std::optional<Vector2> at;
  if (boss && camera) {
    const Vector2 offset = boss->transform().position().xy() - camera->transform().position().xy();
    at = ArrowAt(offset, camera->ViewHalfSize());
    if (arrow && at) {
      arrow->sprite = ArrowPicture(offset);
      auto* rect = arrow->gameObject()->GetComponent<RectTransform>();
      rect->anchoredPosition = {at->x - rect->sizeDelta.x / 2, at->y - rect->sizeDelta.y / 2};
    }
  }
  if (arrow) arrow->gameObject()->SetActive(at.has_value());
  if (!boss) return;
  if (row < names.size() && names[row]) names[row]->text = BossName(*boss);
  // The boss's own bar holds its full health from its first frame on; its
  // health now is read at the source, so the row never lags a frame.
  if (row < bars.size() && bars[row] && boss->sliderHealth) {
    bars[row]->maxValue = boss->sliderHealth->maxValue;
    bars[row]->SetValueWithoutNotify(static_cast<float>(boss->Health));
  }
}

void BossBars::Update() {
  const std::vector<MoveMob*> bosses = LivingBosses(GetScene());
  for (std::size_t row = 0; row < rows.size(); ++row) ShowRow(row, row < bosses.size() ? bosses[row] : nullptr);
}

}  // namespace gelbound
