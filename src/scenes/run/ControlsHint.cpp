/*
 * Runs a one-way timeline from Start: full opacity for kShowSeconds, a linear fade over
 * kFadeSeconds, then the object deactivates itself. The text is chosen again on each Update, which
 * is how it follows a change of device.
 */
#include "scenes/run/ControlsHint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Translation.h"
#include "profile/PrefKeys.h"

namespace gelbound {

void ControlsHint::Start() {
  if (!everyRun && pref::controlsHintShown.Get(Prefs()) == 1) {
    gameObject()->SetActive(false);
    return;
  }
  // Marked when the hint starts, not when it ends, so a run left early still counts as having
  // shown it.
  pref::controlsHintShown.Set(Prefs(), 1);
  // Kept before the first SetFade overwrites it: fading scales from this value, since scaling the
  // current alpha would compound on each Update.
  if (backdrop) backdropAlpha_ = backdrop->color.a;
  elapsed_ = 0.0f;
  Update();
}

void ControlsHint::Update() {
  elapsed_ += Time::deltaTime;
  if (elapsed_ >= kShowSeconds + kFadeSeconds) {
    gameObject()->SetActive(false);
    return;
  }
  if (text) text->text = TextFor(Input::LastDevice());
  // At 6.75 seconds the quotient is 0.75 / 1.5 = 0.5, so half the opacity is left; before 6
  // seconds it is negative and clamps to 0.
  SetFade(1.0f - std::clamp((elapsed_ - kShowSeconds) / kFadeSeconds, 0.0f, 1.0f));
}

void ControlsHint::SetFade(float opacity) {
  if (text) text->color.a = opacity;
  if (backdrop) backdrop->color.a = backdropAlpha_ * opacity;
}

std::string ControlsHint::TextFor(InputDevice device) const {
  // Short lines: the band between the thumbs is narrow on a phone.
  switch (device) {
    case InputDevice::Touch:
      return leftHanded ? Tr("Move: the right stick\nAim and fire: the left stick\nPotions, special attack: above it")
                        : Tr("Move: the left stick\nAim and fire: the right stick\nPotions, special attack: above it");
    case InputDevice::Controller:
      return Tr(
          "Move: left stick   Aim: right stick\nFire: right trigger   Special attack: Y\nPotions: A B X   Pause: "
          "Start");
    case InputDevice::KeyboardMouse: break;
  }
  return upgrades ? Tr("Move: W A S D   Aim: the mouse\nFire: left button   Upgrades: keys 1 to 6\nPause: Esc")
                  : Tr("Move: W A S D   Aim: the mouse\nFire: left button\nPause: Esc");
}

}  // namespace gelbound
