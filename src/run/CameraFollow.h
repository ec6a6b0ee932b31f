#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

// Keeps the camera at its starting offset from the player, catching up the
// faster the further behind it is.
// Scene sets: Player (the player's position holder), Speed.
class CameraFollow : public ComponentOf<CameraFollow> {
 public:
  ObjectRef Player;
  Vector3 offset;
  float Speed = 1.0f;

  void VisitRefs(RefVisitor& visit) override { visit(Player); }
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace gelbound
