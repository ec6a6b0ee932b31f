#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

// A new player meets one window: the welcome with its nickname entry. The
// first sign-in's notice ("You are signed in to the game services") waits
// while the registration window is open, so it never stands beside "No data
// found because the player is not registered in the system!", and comes up
// once the registration is done.
class NoticeAfterRegistration : public ComponentOf<NoticeAfterRegistration> {
 public:
  // Set up with the scene.
  ObjectRef registration;
  ObjectRef notice;

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(registration, notice); }

 private:
  bool waiting_ = false;
};

}  // namespace gelbound
