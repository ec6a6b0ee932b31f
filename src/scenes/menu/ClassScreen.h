#pragma once

namespace gelbound {

class GameObject;
class Scene;

// The class screen: the selected class with its arrows and picture, the
// nickname and dungeon level, level and experience, the eleven stats with
// their level-up buttons and prices, and the dungeon start. Wires
// UIdataControll on `controllers`. Returns the (hidden) screen.
GameObject* BuildClassScreen(Scene& scene, GameObject* canvas, GameObject& controllers);

// The notice of what a run ended by death paid, shown by the start-up over
// whatever screen is on.
GameObject* BuildCompensationNotice(Scene& scene, GameObject* canvas, GameObject& controllers);

}  // namespace gelbound
