#include "render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldWidget.h"
#include "render/ArtLibrary.h"
#include "render/RenderPrimitives.h"

namespace gelbound {

Camera* WorldRenderer::ActiveCamera(const Scene& scene) {
  for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
    if (camera->IsActiveAndEnabled()) return camera;
  }
  return nullptr;
}

void WorldRenderer::Draw(const Scene& scene, int width, int height) {
  const Camera* camera = ActiveCamera(scene);
  if (!camera) return;
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* sprite : scene.FindObjectsOfType<SpriteRenderer>()) {
    if (sprite->IsActiveAndEnabled() && !sprite->sprite.empty()) sprites.push_back(sprite);
  }
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer : a->sortingOrder < b->sortingOrder;
  });
  const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  const float ppu = camera->PixelsPerUnit(screen);
  const std::vector<const WorldWidget*> widgets = WorldWidgetRenderer::Collect(scene);
  std::size_t nextWidget = 0;
  // Widgets go in before the first sprite that sorts after them.
  const auto widgetsBefore = [&](int layer, int order) {
    for (; nextWidget < widgets.size(); ++nextWidget) {
      const WorldWidget& w = *widgets[nextWidget];
      if (w.sortingLayer > layer || (w.sortingLayer == layer && w.sortingOrder > order)) return;
      widgets_.Draw(w, *camera, screen);
    }
  };
  for (const SpriteRenderer* sprite : sprites) {
    widgetsBefore(sprite->sortingLayer, sprite->sortingOrder - 1);
    const Transform& t = sprite->transform();
    const Vector3 scale = t.lossyScale();
    const float w = sprite->size.x * std::abs(scale.x) * ppu;
    const float h = sprite->size.y * std::abs(scale.y) * ppu;
    const Vector2 centre = camera->WorldToScreen(t.position().xy(), screen);
    const float reach = std::max(w, h);  // a turned sprite stays within this of its centre
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > width || centre.y - reach > height) continue;
    const ArtTexture& art = art_.Get(sprite->sprite);
    if (!art.texture) continue;
    // The transform turns (counter-clockwise, y up) and then mirrors; SDL
    // mirrors first and turns clockwise on a y-down screen. A mirror moved
    // in front of a turn reverses the turn.
    const Rotation r = t.rotation();
    const bool mirrored = r.mirrored != (sprite->flipX != (scale.x < 0));
    const double angle = r.mirrored ? r.angle : -r.angle;
    int flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    TintTexture(art.texture, sprite->color);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, art.texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  for (; nextWidget < widgets.size(); ++nextWidget) widgets_.Draw(*widgets[nextWidget], *camera, screen);
}

}  // namespace gelbound
