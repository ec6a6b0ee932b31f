/*
 * Compares both windows on each Update; waiting_ marks a notice hidden here, so one that was never
 * open is not brought up.
 */
#include "scenes/menu/NoticeAfterRegistration.h"

#include "platform/core/GameObject.h"

namespace gelbound {

void NoticeAfterRegistration::Update() {
  if (!registration || !notice) return;
  const bool registering = registration->activeSelf();
  if (registering && notice->activeSelf()) {
    notice->SetActive(false);
    waiting_ = true;
  } else if (waiting_ && !registering) {
    notice->SetActive(true);
    waiting_ = false;
  }
}

}  // namespace gelbound
