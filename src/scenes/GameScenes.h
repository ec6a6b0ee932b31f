#pragma once

namespace gelbound {

class Engine;
class OperationRegistry;

// Every scene the game has, by name, and every operation its controls bind to.
void RegisterGameScenes(Engine& engine);
void RegisterGameOperations(OperationRegistry& registry);

}  // namespace gelbound
