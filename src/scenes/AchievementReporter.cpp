/*
 * Makes a scene object with the achievement component attached and returns it, leaving further
 * setup to the caller.
 */
#include "scenes/AchievementReporter.h"

#include "platform/core/Scene.h"
#include "services/achivmentsControll.h"

namespace gelbound {

GameObject* BuildAchievementReporter(Scene& scene) {
  GameObject* reporter = scene.CreateObject("achivmentsControll");
  reporter->AddComponent<achivmentsControll>();
  return reporter;
}

}  // namespace gelbound
