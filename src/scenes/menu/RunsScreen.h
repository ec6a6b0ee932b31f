#pragma once

namespace gelbound {

class DataControll;
class GameObject;
class Scene;

// The Runs screen "PanelRuns" under `canvas` with its RunsControll on
// `keeper`'s object: a "ButtonRuns" in the account window opens it; each
// row shows one kept run's figures, its chart and a "ButtonWatch". Hidden
// until opened.
void BuildRunsScreen(Scene& scene, GameObject* canvas, DataControll& keeper);

}  // namespace gelbound
