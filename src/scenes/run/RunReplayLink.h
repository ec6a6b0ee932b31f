#pragma once

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

class Button;
class GameObject;
class Scene;

// "Watch the replay" on a run's panel: the run ends as the panel's leave
// ends it, and once it has been kept the game plays it again. Where no
// runs are kept (a watched run itself), it only leaves.
class RunReplayLink : public ComponentOf<RunReplayLink> {
 public:
  void WatchReplay();

  static void RegisterOperations(OperationRegistry& registry);
};

// The button under `window` at `box`, running `leave` after asking for the watch.
Button* AddWatchReplayButton(Scene& scene, GameObject* window, float x, float y, float width, float height,
                             const Binding& leave);

}  // namespace gelbound
