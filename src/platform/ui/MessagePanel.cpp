/*
 * Puts a message on the scene's panel and raises that panel among its siblings. The label and the
 * panel are each optional, so either may be unset.
 */
#include "platform/ui/MessagePanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace gelbound {

void MessagePanel::Show(const std::string& message) {
  if (Text* label = text.get()) label->text = message;
  if (GameObject* shown = panel.get()) {
    shown->SetActive(true);
    // On top of whatever else is open.
    if (const Transform* parent = shown->transform.parent()) shown->transform.SetSiblingIndex(parent->childCount());
  }
}

bool MessagePanel::ShowIn(const Scene& scene, const std::string& message) {
  // Logged before the search, so the message is kept even when the scene has no panel.
  Debug::Log("message to the player: " + message);
  MessagePanel* messages = scene.FindObjectOfType<MessagePanel>(true);
  if (!messages) return false;
  messages->Show(message);
  return true;
}

void MessagePanel::VisitRefs(RefVisitor& visit) { visit(panel, text); }

}  // namespace gelbound
