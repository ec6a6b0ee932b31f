/*
 * Draws the world in one pass, merging two sorted sequences: the sprites of the scene's SpriteList
 * and the widgets gathered by WorldWidgetRenderer. DrawSprite places a sprite on the screen, drops
 * it if it is out of view, then tries three sources in turn: a turned copy, a copy at the shown
 * size, and the full picture scaled by the renderer. The picture handle is remembered on the
 * sprite itself, so drawing writes to it.
 */
#include "render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteList.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldWidget.h"
#include "render/RenderPrimitives.h"

namespace gelbound {

Camera* WorldRenderer::ActiveCamera(const Scene& scene) {
  const SpriteList* list = scene.FindService<SpriteList>();
  return list ? list->ActiveCamera() : nullptr;
}

void WorldRenderer::Draw(const Scene& scene, const Camera& camera, int width, int height) {
  SpriteList* list = scene.FindService<SpriteList>();
  if (!list) return;
  const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  const std::vector<const WorldWidget*> widgets = WorldWidgetRenderer::Collect(scene);
  // Index of the first widget not yet drawn. It only moves forward, so no widget is drawn twice,
  // and the merge depends on both sequences being sorted by layer and then order.
  std::size_t next = 0;
  // A widget goes in before the first sprite that sorts after it.
  const auto widgetsUpTo = [&](int layer, int order) {
    for (; next < widgets.size(); ++next) {
      const WorldWidget& w = *widgets[next];
      if (w.sortingLayer > layer || (w.sortingLayer == layer && w.sortingOrder > order)) return;
      widgets_.Draw(w, camera, screen);
    }
  };
  for (SpriteRenderer* sprite : list->Ordered()) {
    if (sprite->sprite.empty() || sprite->gameObject()->IsDestroyed()) continue;
    // The minus one leaves widgets of equal order for later, so they land on top of the sprite:
    // before a sprite of order 5, widgets up to 4 in its layer are drawn.
    widgetsUpTo(sprite->sortingLayer, sprite->sortingOrder - 1);
    DrawSprite(*sprite, camera, screen);
  }
  // Draws the widgets that sort after the last sprite, or all of them when no sprite was drawn.
  widgetsUpTo(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

// The library's serial is compared as well as the id, because a handle resolved by another library
// must not be used with this one.
ArtLibrary::Handle WorldRenderer::PictureOf(SpriteRenderer& sprite) {
  SpriteRenderer::ResolvedPicture& note = sprite.resolvedPicture();
  if (note.library != art_.Serial() || note.id != sprite.sprite) {
    note = {sprite.sprite, art_.Serial(), art_.Resolve(sprite.sprite)};
  }
  return note.handle;
}

void WorldRenderer::DrawSprite(SpriteRenderer& sprite, const Camera& camera, Vector2 screen) {
  if (sprite.color.a <= 0.0f) return;
  const Transform& t = sprite.transform();
  const Vector3 scale = t.lossyScale();
  const float ppu = camera.PixelsPerUnit(screen);
  const float w = sprite.size.x * sprite.squash.x * std::abs(scale.x) * ppu;
  const float h = sprite.size.y * sprite.squash.y * std::abs(scale.y) * ppu;
  const Vector2 centre = camera.DrawnToScreen(t.position().xy(), screen);
  // Half the diagonal would be enough: a 30 by 40 sprite reaches 25 from its centre, and this
  // allows 40.
  const float reach = std::max(w, h);  // a turned sprite stays within this of its centre
  if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > screen.x || centre.y - reach > screen.y)
    return;
  // The transform turns (counter-clockwise, y up) and then mirrors; SDL
  // mirrors first and turns clockwise on a y-down screen. A mirror moved
  // in front of a turn reverses the turn.
  const Rotation r = t.rotation();
  // Mirrors cancel in pairs: flipX with a negative x scale shows the picture unmirrored, unless
  // the rotation mirrors it too.
  const bool mirrored = r.mirrored != (sprite.flipX != (scale.x < 0));
  const double angle = r.mirrored ? r.angle : -r.angle;
  int flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  const ArtLibrary::Handle picture = PictureOf(sprite);
  const Rect area{centre.x - w / 2, centre.y - h / 2, w, h};
  // Whole pixels, edges rounded, so that a floor of tiles shows no seams.
  const SDL_Rect dst = Snap(area);
  // Vertically flipped sprites skip this path, since the turned copy is asked for with an angle
  // and a sideways mirror only. A null result from Get falls through to the sources below.
  if ((angle != 0.0 || mirrored) && !(flip & SDL_FLIP_VERTICAL)) {
    const Picture* painted = art_.PictureOf(picture);
    if (const TurnedSprites::Copy* turned =
            painted ? turned_.Get(*painted, w, h, angle, mirrored, sprite.color) : nullptr) {
      if (!turned->texture) return;
      // Get was already given the sprite's colour, so only its alpha is applied here; tinting with
      // the colour again would darken it twice.
      TintTexture(turned->texture, {1.0f, 1.0f, 1.0f, sprite.color.a});
      const SDL_Rect box{static_cast<int>(std::lround(centre.x - turned->size / 2.0f)),
                         static_cast<int>(std::lround(centre.y - turned->size / 2.0f)), turned->size, turned->size};
      SDL_RenderCopy(renderer_, turned->texture, nullptr, &box);
      return;
    }
  }
  // Null here means a copy at this size is not to be had cheaply, and the full picture below is
  // used.
  if (const ArtTexture* copy = art_.SizedIfCheap(picture, dst.w, dst.h, sprite.color)) {
    if (!copy->texture) return;
    TintTexture(copy->texture, {1.0f, 1.0f, 1.0f, sprite.color.a});
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
      SDL_RenderCopy(renderer_, copy->texture, nullptr, &dst);
    } else {
      SDL_RenderCopyEx(renderer_, copy->texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }
  // This picture has not been coloured for the sprite, so it takes the whole tint, and it is drawn
  // at the unrounded rect.
  const ArtTexture& art = art_.Get(picture);
  if (!art.texture) return;
  TintTexture(art.texture, sprite.color);
  const SDL_FRect scaled = ToSdl(area);
  SDL_RenderCopyExF(renderer_, art.texture, nullptr, &scaled, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace gelbound
