#include "run/RunObjects.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace gelbound::runkit {

GameObject* Spawn(Scene& scene, const GameObject* original, Vector3 position, Rotation rotation) {
  return original ? scene.Instantiate(original, position, rotation) : nullptr;
}

GameObject* SpawnPopup(Scene& scene, const GameObject* original, Vector3 position, const std::string& text) {
  GameObject* popup = Spawn(scene, original, position);
  if (!popup) return nullptr;
  if (Transform* child = popup->transform.Find("text")) {
    if (auto* label = child->gameObject()->GetComponent<Text>()) label->text = text;
  }
  return popup;
}

GameObject* SpawnSound(Scene& scene, GameObject* original, float pitch, Vector3 position, Rotation rotation) {
  if (!original) return nullptr;
  if (auto* source = original->GetComponent<AudioSource>()) source->pitch = pitch;
  return Spawn(scene, original, position, rotation);
}

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const ObjectRef& object) { return object && object->activeSelf(); }

}  // namespace gelbound::runkit
