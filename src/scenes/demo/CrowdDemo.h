#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class NavAgent;
class Scene;

// Walks its object around an ellipse: the target the demo crowd chases.
class DemoTarget : public ComponentOf<DemoTarget> {
 public:
  float radiusX = 14.0f;
  float radiusY = 8.0f;
  float speed = 3.0f;  // metres per second along the way

  void FixedUpdate() override;

 private:
  float angle_ = 0.0f;
};

// Sends its agent after the target every physics step.
class DemoChaser : public ComponentOf<DemoChaser> {
 public:
  ObjectRef target;

  void FixedUpdate() override;
  void VisitRefs(RefVisitor& visit) override { visit(target); }
};

// "CrowdDemo": a developer's scene for the physics and navigation layer, a
// crowd of slimes chasing a walking target around walls. Best seen with the
// physics overlay (F3, or --physics-overlay).
void BuildCrowdDemoScene(Scene& scene);

}  // namespace gelbound
