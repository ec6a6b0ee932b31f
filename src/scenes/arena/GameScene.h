#pragma once

namespace gelbound {

class Scene;

// The arena run ("Game"): the arena, the player with its upgrades, the wave
// director with the enemy kinds, bosses and potions, the camera, the HUD,
// the adverts and the music, every field the components leave to the scene.
void BuildGameScene(Scene& scene);

}  // namespace gelbound
