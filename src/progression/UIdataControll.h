#pragma once

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"
#include "profile/ProfileProgress.h"

namespace gelbound {

// The menu's class-stat controller. Holds the class part of the profile,
// which DataControll fills before switching it on; the scene sets it up
// switched off.
class UIdataControll : public ComponentOf<UIdataControll>, public ProfileProgress {
 public:
  static void RegisterOperations(OperationRegistry& registry);
};

}  // namespace gelbound
