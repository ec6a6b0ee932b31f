/*
 * Reaches the scene, engine and preferences through the owning object, so a component needs its
 * owner before these calls, and passes changes of the enabled flag on to the scene.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace gelbound {

Transform& Component::transform() const { return owner_->transform; }
Scene& Component::GetScene() const { return owner_->GetScene(); }
Engine& Component::GetEngine() const { return owner_->GetScene().GetEngine(); }
PreferenceStore& Component::Prefs() const { return owner_->GetScene().Prefs(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& scene = owner_->GetScene();
  // Until the component has awoken in a live scene, or while its object is inactive, only the flag
  // changes.
  if (!scene.IsLive() || !owner_->activeInHierarchy() || !life_->awoken) return;
  if (enabled) {
    scene.EnableComponent(*this);
  } else {
    scene.DisableComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !owner_->IsDestroyed(); }

}  // namespace gelbound
