#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The shop: the ten catalogue entries bought with coins, the nine
// materials sold a whole stack at a time, the coins, and the panels that
// answer a purchase or a sale. Wires ItemsControll's trading panels and
// UIdataControll's coin text on `controllers`. Returns the (hidden) screen.
GameObject* BuildShopScreen(Scene& scene, GameObject* canvas, GameObject& controllers);

}  // namespace gelbound
