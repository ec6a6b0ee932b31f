#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace gelbound {

class GameObject;
class MovePlayer;
class Scene;
struct RunHud;

// What the player of both runs is made of, before the run dresses it: the
// tagged body with its physics, voices and MovePlayer (clips, potions,
// energy), an empty "Body" (RotationObject) and hidden "Hurt" (isDamage)
// for the looks, the aim pivot with its muzzle, and the lasting special
// attacks.
struct RunPlayer {
  GameObject* player = nullptr;
  MovePlayer* move = nullptr;
  GameObject* body = nullptr;
  GameObject* hurt = nullptr;
  GameObject* pivot = nullptr;
};

inline constexpr float kRunPlayerSize = 1.1f;

RunPlayer BuildRunPlayer(Scene& scene, Vector3 start);
// The view of a run, following the player; hidden until the player shows it.
GameObject* BuildRunCamera(Scene& scene, GameObject* player, Vector3 start);
// The run's battle music: started by the player at the run's start (its
// `AC`), silent while the game is paused.
GameObject* BuildRunMusic(Scene& scene);
// The player's layout lists (entry 1, the phone's) from the run's HUD.
void WireRunHud(MovePlayer& move, const RunHud& hud, GameObject* camera);
// On `controller`: the pause a lost focus, Esc or P brings up over the run.
void AddRunPause(GameObject* controller, MovePlayer& move, const RunHud& hud);

}  // namespace gelbound
