#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/GameServicesOverlay.h"
#include "scenes/MenuScene.h"

namespace gelbound {

void RegisterGameScenes(Engine& engine) { engine.RegisterScene("menu", BuildMenuScene); }

void RegisterGameOperations(OperationRegistry& registry) { RegisterGameServicesOverlayOperations(registry); }

}  // namespace gelbound
