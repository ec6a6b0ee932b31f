/*
 * Collects the widgets that live in the world and draws them one at a time as bars, texts or both.
 * Collect drops destroyed widgets and surplus pop-ups and returns the rest sorted; the caller then
 * passes them to Draw in that order, between its sprites. Draw works out a pop-up's rise and
 * fading from how far its removal timer has run, so neither is stored here.
 */
#include "render/WorldWidgetRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldWidget.h"
#include "platform/ui/WorldWidgetList.h"
#include "render/RenderPrimitives.h"
#include "render/TextCache.h"
#include "render/art/Palette.h"
#include "run/DestroyWithTimer.h"

namespace gelbound {

namespace {

// A missing component and a disabled one both come back as null, so callers need a single check.
template <class T>
const T* Shown(const GameObject& object) {
  const T* c = object.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

bool IsPopup(const WorldWidget& widget) { return widget.popup; }

// How far through its life a pop-up is: its own timed removal or its nearest ancestor's.
float LifeProgress(const GameObject& object) {
  for (const Transform* t = &object.transform; t; t = t->parent()) {
    if (const auto* timer = t->gameObject()->GetComponent<DestroyWithTimer>()) return timer->Progress();
  }
  // Without a timer the pop-up stays at the start of its life and does not rise.
  return 0.0f;
}

}  // namespace

// The pointers are borrowed from the scene's list, so they are good only while those widgets live.
// Surplus pop-ups go before sorting, because sorting by layer would lose the age order.
std::vector<const WorldWidget*> WorldWidgetRenderer::Collect(const Scene& scene) {
  std::vector<const WorldWidget*> widgets;
  WorldWidgetList* list = scene.FindService<WorldWidgetList>();
  if (!list) return widgets;
  for (const WorldWidget* widget : list->Members()) {
    if (!widget->gameObject()->IsDestroyed()) widgets.push_back(widget);
  }
  const auto popups = static_cast<std::size_t>(
      std::count_if(widgets.begin(), widgets.end(), [](const WorldWidget* w) { return IsPopup(*w); }));
  if (popups > kMostPopups) {
    // Creation order is age order: the first pop-ups met are the oldest.
    std::size_t skip = popups - kMostPopups;
    // With three too many, the first three pop-ups go and other widgets stay. `skip` is captured
    // by reference so that copies of the predicate share one count, and it is tested before the
    // decrement so that the unsigned value cannot wrap.
    std::erase_if(widgets, [&skip](const WorldWidget* w) { return IsPopup(*w) && skip > 0 && skip-- > 0; });
  }
  // A stable sort keeps widgets of equal layer and order in list order, so overlapping ones do not
  // swap places from frame to frame.
  std::stable_sort(widgets.begin(), widgets.end(), [](const WorldWidget* a, const WorldWidget* b) {
    return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer : a->sortingOrder < b->sortingOrder;
  });
  return widgets;
}

void WorldWidgetRenderer::Draw(const WorldWidget& widget, const Camera& camera, Vector2 screen) {
  const GameObject& object = *widget.gameObject();
  const float ppu = camera.PixelsPerUnit(screen);
  const float progress = widget.popup ? LifeProgress(object) : 0.0f;
  // Offset and rise are in world units, added before the camera's conversion: a rise of 2 at half
  // life lifts the widget by 1 unit, whatever the zoom.
  const Vector2 at = object.transform.position().xy() + widget.offset + Vector2{0.0f, widget.rise * progress};
  const Vector2 centre = camera.DrawnToScreen(at, screen);
  const float w = widget.size.x * ppu;
  const float h = widget.size.y * ppu;
  if (centre.x + w < 0 || centre.y + h < 0 || centre.x - w > screen.x || centre.y - h > screen.y) return;
  const Rect box{centre.x - w / 2, centre.y - h / 2, w, h};
  const float opacity = widget.popup ? WorldWidget::Opacity(progress) : 1.0f;
  if (const Slider* bar = Shown<Slider>(object); bar && !(widget.hideWhenFull && bar->NormalizedValue() >= 1.0f)) {
    const Image* image = Shown<Image>(object);
    // The border is a fifth of the bar's height but at least one pixel: a bar 10 tall gets 2 on
    // each side. It is a larger rect behind, so the track must be painted after it.
    const float edge = std::max(1.0f, h * 0.2f);
    FillRect(renderer_, {box.x - edge, box.y - edge, box.width + 2 * edge, box.height + 2 * edge},
             palette::WithAlpha(palette::kInk, opacity));
    FillRect(renderer_, box, palette::WithAlpha(palette::kTrack, opacity));
    const Color fill = image ? image->color : palette::kFill;
    FillRect(renderer_, {box.x, box.y, box.width * bar->NormalizedValue(), box.height},
             palette::WithAlpha(fill, fill.a * opacity));
  }
  // Comes after the bar, so an object with both shows its text on top.
  if (const Text* text = Shown<Text>(object); text && !text->text.empty()) {
    TextStyle style;
    // The text is sized by the widget's height, not its width, and goes no smaller than 8 pixels.
    style.pixelSize = std::max(8, static_cast<int>(std::lround(h)));
    style.bold = text->bold;
    const RenderedText& rendered = texts_.Get(Tr(text->text), style);
    if (!rendered.texture) return;
    const int x = static_cast<int>(std::lround(centre.x - rendered.width / 2.0f));
    const int y = static_cast<int>(std::lround(centre.y - rendered.height / 2.0f));
    // A dark rim round the glyphs (four copies, a rim's width off on each
    // diagonal) keeps the number legible over any floor and any crowd.
    const int rim = std::max(1, style.pixelSize / 12);
    // Rim and glyphs share one texture, whose tint lasts until changed. It is therefore set before
    // the rim copies and again before the final copy, which must come last to cover the rim's
    // middle.
    TintTexture(rendered.texture, palette::WithAlpha(palette::kInk, opacity * text->color.a));
    for (const int dx : {-rim, rim}) {
      for (const int dy : {-rim, rim}) {
        const SDL_Rect around{x + dx, y + dy, rendered.width, rendered.height};
        SDL_RenderCopy(renderer_, rendered.texture, nullptr, &around);
      }
    }
    TintTexture(rendered.texture, palette::WithAlpha(text->color, text->color.a * opacity));
    const SDL_Rect dst{x, y, rendered.width, rendered.height};
    SDL_RenderCopy(renderer_, rendered.texture, nullptr, &dst);
  }
}

}  // namespace gelbound
