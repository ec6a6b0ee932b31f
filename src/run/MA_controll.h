#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

// A special-attack effect (tag "MA_death"): for TargetTime seconds it grows
// and turns, then goes (or stays frozen); with isInfinity it never stops.
// With isChilder it sits on its parent every physics step.
// Scene sets: the flags, Speed, SpeedScale, TargetTime; a trigger collider
// on SpecialAttack.
class MA_controll : public ComponentOf<MA_controll> {
 public:
  float Speed = 1.0f;
  float SpeedScale = 1.0f;
  float TargetTime = 5.0f;
  bool isInfinity = false;
  bool isRotate = true;
  bool isScale = true;
  bool isDestroy = true;
  bool isChilder = false;

  void Update() override;
  void FixedUpdate() override;

 private:
  float timer = 0.0f;
  Vector3 _pos;
};

}  // namespace gelbound
