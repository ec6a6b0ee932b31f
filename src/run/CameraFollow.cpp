/*
 * Moves the camera towards a fixed offset from the player by a share that grows with its lag.
 */
#include "run/CameraFollow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace gelbound {

void CameraFollow::Start() {
  if (Player) offset = transform().position() - Player->transform.position();
  transform().SetParent(nullptr);
}

void CameraFollow::FixedUpdate() {
  if (!Player) return;
  const Vector3 camera = transform().position();
  const Vector3 player = Player->transform.position();
  const float behind = Vector3::Distance(camera - offset, player);
  if (behind == 0.0f) return;
  // Two units behind at Speed 1 with a 0.02 s step gives 0.04, a move of 0.08 units; the clamp
  // prevents overshoot.
  const float t = std::clamp(behind * Time::deltaTime * Speed, 0.0f, 1.0f);
  transform().SetPosition(Vector3::Lerp(camera, player + offset, t));
}

}  // namespace gelbound
