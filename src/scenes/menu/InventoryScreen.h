#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The inventory screen: the four worn slots of the class on show, the grid
// of pieces, the grid of resources, the detail view of the selected piece
// with its actions, the discard confirmation and the equipment upgrade
// panel. Wires ItemsControll on `controllers` and adds the UpgradeEquipment
// beside it. Returns the (hidden) screen.
GameObject* BuildInventoryScreen(Scene& scene, GameObject* canvas, GameObject& controllers);

}  // namespace gelbound
