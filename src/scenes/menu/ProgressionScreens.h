#pragma once

#include <vector>

namespace gelbound {

class Button;
class GameObject;
class Scene;

// The menu's class, inventory and shop screens, the buttons that open them
// ("ButtonClassScreen", "ButtonInventory", "ButtonShop") and the dungeon
// compensation notice, wired to the controllers on `controllers`. Returns
// the three opening buttons.
std::vector<Button*> BuildProgressionScreens(Scene& scene, GameObject* canvas, GameObject& controllers);

}  // namespace gelbound
