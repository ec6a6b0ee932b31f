/*
 * Gives a run's panel a button that asks for the run's replay and then leaves. The button finds
 * WatchReplay by its registered name, so the text in the binding and the names in
 * RegisterOperations have to agree.
 */
#include "scenes/run/RunReplayLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Translation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "scenes/services/RunArchive.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

void RunReplayLink::WatchReplay() {
  if (RunArchive* archive = GetEngine().FindService<RunArchive>()) archive->WatchRunEnding();
}

void RunReplayLink::RegisterOperations(OperationRegistry& registry) {
  registry.Class<RunReplayLink>("RunReplayLink").Op("WatchReplay", &RunReplayLink::WatchReplay);
}

Button* AddWatchReplayButton(Scene& scene, GameObject* window, float x, float y, float width, float height,
                             const Binding& leave) {
  Button* button = AddButton(scene, window, "WatchReplay", {x, y, width, height}, N_("Watch the replay"), "", nullptr);
  GameObject* object = button->gameObject();
  object->outsideState = true;
  object->AddComponent<RunReplayLink>();
  // Asked for before `leave`, because leaving ends the run and the archive has to know by then
  // that this ending is to be watched.
  button->onClick.push_back({"RunReplayLink.WatchReplay()", object});
  button->onClick.push_back(leave);
  return button;
}

}  // namespace gelbound
