/*
 * Copies scene templates, plays their sounds and shows or hides scene objects, tolerating an unset
 * template or reference throughout. Spawn and SpawnPopup share Made, which picks between a fresh
 * instance and a pooled copy.
 */
#include "run/RunObjects.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "run/DestroyWithTimer.h"

namespace gelbound::runkit {

namespace {

constexpr PoolLimit kPopups{"pop-up numbers", WorldWidget::kMostPopups};

GameObject* Made(Scene& scene, const GameObject* original, Vector3 position, Rotation rotation, PoolLimit limit) {
  if (!original) return nullptr;
  // The template decides, not the caller: a pop-up template without DestroyWithTimer is
  // instantiated afresh and its limit is ignored.
  if (!original->GetComponent<DestroyWithTimer>()) return scene.Instantiate(original, position, rotation);
  return scene.Service<ObjectPool>().Take(original, position, rotation, limit);
}

}  // namespace

GameObject* Spawn(Scene& scene, const GameObject* original, Vector3 position, Rotation rotation) {
  return Made(scene, original, position, rotation, {});
}

GameObject* SpawnPopup(Scene& scene, const GameObject* original, Vector3 position, const std::string& text) {
  GameObject* popup = Made(scene, original, position, {}, kPopups);
  if (!popup) return nullptr;
  if (Transform* child = popup->transform.Find("text")) {
    // A pooled copy may still carry its previous number, so the text is written on each take; a
    // template lacking the child still spawns, without the new text.
    if (auto* label = child->gameObject()->GetComponent<Text>()) label->text = text;
  }
  return popup;
}

void PlaySound(const GameObject* original) {
  if (!original) return;
  if (const auto* source = original->GetComponent<AudioSource>()) source->PlayAsCopy();
}

void PlaySound(GameObject* original, float pitch) {
  if (!original) return;
  // The pitch is written to the template itself, so later plays through the one-argument overload
  // keep it.
  if (auto* source = original->GetComponent<AudioSource>()) source->pitch = pitch;
  PlaySound(static_cast<const GameObject*>(original));
}

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const ObjectRef& object) { return object && object->activeSelf(); }

}  // namespace gelbound::runkit
