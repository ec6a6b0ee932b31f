/*
 * Converts the game's float colours and rects to SDL's types and draws with them. Each colour goes
 * through Byte, so channels outside 0..1 are clamped, not wrapped. Blend mode, draw colour and
 * tint stay set on the renderer or texture after a call, so FillRect and DrawTexture set what they
 * need before drawing.
 */
#include "render/RenderPrimitives.h"

#include <algorithm>
#include <cmath>

namespace gelbound {

namespace {

// Rounds to nearest: 0.5 becomes 127.5, which lround takes to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void TintTexture(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
  // An opaque picture is copied without blending; faded, it must blend.
  if (tint.a < 1.0f) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

SDL_Color ToSdlColor(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color) {
  if (color.a <= 0.0f) return;
  const SDL_Color c = ToSdlColor(color);
  // The test is on the rounded byte, so an alpha of 0.999 counts as 255 and skips blending.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer, &r);
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& rect, Color tint) {
  if (!texture || tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  TintTexture(texture, tint);
  const SDL_FRect dst = ToSdl(rect);
  SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

SDL_Rect Snap(const Rect& rect) {
  // Both edges are rounded and the size is their difference. A rect from 0.4 to 10.6 becomes 0 to
  // 11, and a neighbour starting at 10.6 also starts at 11.
  const int x0 = static_cast<int>(std::lround(rect.x));
  const int y0 = static_cast<int>(std::lround(rect.y));
  return {x0, y0, static_cast<int>(std::lround(rect.x + rect.width)) - x0,
          static_cast<int>(std::lround(rect.y + rect.height)) - y0};
}

void FillTriangle(SDL_Renderer* renderer, Vector2 a, Vector2 b, Vector2 c, Color color) {
  const SDL_Color col = ToSdlColor(color);
  const SDL_Vertex vertices[3] = {{{a.x, a.y}, col, {0, 0}}, {{b.x, b.y}, col, {0, 0}}, {{c.x, c.y}, col, {0, 0}}};
  SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
}

}  // namespace gelbound
