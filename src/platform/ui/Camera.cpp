/*
 * Converts between world and screen positions, and lists the camera with its scene while it is
 * enabled.
 */
#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/SpriteList.h"

namespace gelbound {

void Camera::OnEnable() { GetScene().Service<SpriteList>().Add(*this); }

void Camera::OnDisable() {
  if (auto* list = GetScene().FindService<SpriteList>()) list->Remove(*this);
}

float Camera::PixelsPerUnit(Vector2 screenSize) const {
  // A size of 5 on a screen 1080 high gives 1080 / 10 = 108 pixels a unit. The lower bound keeps a
  // zero or negative size from breaking the division.
  return screenSize.y / (2.0f * std::max(orthographicSize, 1e-3f));
}

Vector2 Camera::WorldToScreen(Vector2 world, Vector2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  const Vector2 offset = world - transform().position().xy();
  // World y points up and screen y down, hence the minus.
  return {screenSize.x / 2 + offset.x * ppu, screenSize.y / 2 - offset.y * ppu};
}

Vector2 Camera::ScreenToWorld(Vector2 screen, Vector2 screenSize) const {
  const float ppu = PixelsPerUnit(screenSize);
  const Vector2 offset{(screen.x - screenSize.x / 2) / ppu, (screenSize.y / 2 - screen.y) / ppu};
  return transform().position().xy() + offset;
}

}  // namespace gelbound
