#pragma once

#include <SDL.h>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "render/ArtLibrary.h"

namespace gelbound {

// Drawing steps shared by the world and the UI; rects in output pixels.

SDL_FRect ToSdl(const Rect& rect);
SDL_Color ToSdlColor(Color color);
void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color);
// A picture stretched over `rect`, tinted. A stretching frame keeps its
// corners `borderPixels` big (scaled down to fit a small rect).
void DrawPicture(SDL_Renderer* renderer, const ArtTexture& art, const Rect& rect, Color tint, float borderPixels);
// A filled triangle (arrows, carets).
void FillTriangle(SDL_Renderer* renderer, Vector2 a, Vector2 b, Vector2 c, Color color);

}  // namespace gelbound
