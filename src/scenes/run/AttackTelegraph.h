#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

namespace gelbound {

class MoveMob;
class SpriteRenderer;

// A shooter's warning: its aim marker glows and swells in the last moments
// before it fires (a boss's before its attack), so an attack that can hurt
// announces itself.
class AttackTelegraph : public ComponentOf<AttackTelegraph> {
 public:
  static constexpr float kWarningSeconds = 0.4f;

  Ref<MoveMob> mob;
  Ref<SpriteRenderer> marker;
  Color calm = Color::Rgb(40, 30, 60, 210);
  Color warning = Color::Rgb(255, 236, 110);

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(mob, marker); }

  // Whether an attack is due within kWarningSeconds.
  bool Warning() const;
};

}  // namespace gelbound
