#include "scenes/run/SlowTimeWhileShown.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "profile/ComfortOptions.h"

namespace gelbound {

void SlowTimeWhileShown::OnEnable() {
  slow_ = ComfortOptions::Read(GetScene().Prefs(), GetEngine().GetSettings()).slowTimeInUpgrades;
  Update();
}

// Also each frame: a resume from a pause sets 1 while the panel is still up.
void SlowTimeWhileShown::Update() {
  if (slow_ && Time::timeScale == 1.0f) Time::timeScale = kSlowScale;
}

void SlowTimeWhileShown::OnDisable() {
  if (Time::timeScale == kSlowScale) Time::timeScale = 1.0f;
}

}  // namespace gelbound
