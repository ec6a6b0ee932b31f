#pragma once

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace gelbound {

// Drawing steps shared by the world and the UI; rects in output pixels.

SDL_FRect ToSdl(const Rect& rect);
SDL_Color ToSdlColor(Color color);
void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color);
void TintTexture(SDL_Texture* texture, Color tint);
// The whole texture over `rect` (scaled to it), tinted.
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& rect, Color tint);
// A rect snapped to whole pixels, edges rounded so that neighbours tile.
SDL_Rect Snap(const Rect& rect);
// A filled triangle (arrows, carets).
void FillTriangle(SDL_Renderer* renderer, Vector2 a, Vector2 b, Vector2 c, Color color);

}  // namespace gelbound
