/*
 * Creates a bare object in the given scene, puts an achivmentsControll component on it and returns
 * it.
 */
#include "scenes/services/AchievementReporter.h"

#include "platform/core/Scene.h"
#include "services/gameservices/achivmentsControll.h"

namespace gelbound {

GameObject* BuildAchievementReporter(Scene& scene) {
  GameObject* reporter = scene.CreateObject("achivmentsControll");
  reporter->AddComponent<achivmentsControll>();
  return reporter;
}

}  // namespace gelbound
