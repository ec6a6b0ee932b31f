/*
 * Joins the sprite to its scene's list on enable and takes it out on disable, if the scene has
 * that list.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/core/Scene.h"
#include "platform/ui/SpriteList.h"

namespace gelbound {

void SpriteRenderer::OnEnable() { GetScene().Service<SpriteList>().Add(*this); }

void SpriteRenderer::OnDisable() {
  if (auto* list = GetScene().FindService<SpriteList>()) list->Remove(*this);
}

}  // namespace gelbound
