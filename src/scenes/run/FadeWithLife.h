#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class DestroyWithTimer;
class SpriteRenderer;

// An effect that reads at a glance and then clears: over the timed life
// of its object its picture swells by `growth` (drawn only, never its
// transform) and fades to nothing. The scene sets sprite and life.
class FadeWithLife : public ComponentOf<FadeWithLife> {
 public:
  Ref<SpriteRenderer> sprite;
  Ref<DestroyWithTimer> life;
  float growth = 0.5f;  // the drawn size at the end of its life, beyond its own

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(sprite, life); }

 private:
  float opacity_ = 1.0f;  // the picture's own, as built
};

}  // namespace gelbound
