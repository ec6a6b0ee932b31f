#pragma once

namespace gelbound {

class DataControll;
class GameObject;
class Scene;

// The Saves screen "PanelSaves" under `canvas` with its SavesControll on
// `keeper`'s object: a "ButtonSaves" beside the main menu's services
// buttons opens it; each row shows one save and a "ButtonRestore"; the
// confirmation "PanelConfirmRestore" lies over it. Hidden until opened.
void BuildSavesScreen(Scene& scene, GameObject* canvas, DataControll& keeper);

}  // namespace gelbound
