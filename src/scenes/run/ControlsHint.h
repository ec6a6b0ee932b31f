#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gelbound {

// A short hint of the controls at the start of a run, in the words of the
// device in use (keys and mouse, the sticks, or a controller's buttons; it
// follows a change of device while it shows). It stays a few seconds, fades
// and hides. It shows on this device's first run, and at every start where
// `everyRun` is set (the test room).
class ControlsHint : public ComponentOf<ControlsHint> {
 public:
  static constexpr float kShowSeconds = 6.0f;
  static constexpr float kFadeSeconds = 1.5f;

  // Set up with the scene.
  Ref<Text> text;
  Ref<Image> backdrop;
  bool everyRun = false;
  bool upgrades = false;    // the run has in-run upgrades (the number keys)
  bool leftHanded = false;  // the sticks swapped sides

  void Start() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(text, backdrop); }

  std::string TextFor(InputDevice device) const;

 private:
  void SetFade(float opacity);

  float elapsed_ = 0.0f;
  float backdropAlpha_ = 1.0f;
};

}  // namespace gelbound
