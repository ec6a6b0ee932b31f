#pragma once

namespace gelbound {

class Scene;

// The menu: where the profile loads, classes grow and runs start.
void BuildMenuScene(Scene& scene);

}  // namespace gelbound
