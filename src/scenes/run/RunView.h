#pragma once

namespace gelbound {

class GameObject;
class MovePlayer;
class Scene;

// What a run shows over the world and under its HUD, on a canvas of its
// own made before the HUD's, so every panel draws over it: the low-health
// vignette, the fixed boss bars under the wave title with their arrows,
// and the shake of the drawn view. `camera` is the run's camera object.
GameObject* BuildRunView(Scene& scene, MovePlayer& player, GameObject* camera);

}  // namespace gelbound
