#include "render/RenderPrimitives.h"

#include <algorithm>
#include <cmath>

namespace gelbound {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

}  // namespace

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

SDL_Color ToSdlColor(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

void FillRect(SDL_Renderer* renderer, const Rect& rect, Color color) {
  if (color.a <= 0.0f) return;
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer, &r);
}

void DrawPicture(SDL_Renderer* renderer, const ArtTexture& art, const Rect& rect, Color tint, float borderPixels) {
  if (!art.texture || tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  Tint(art.texture, tint);
  if (art.border <= 0) {
    const SDL_FRect dst = ToSdl(rect);
    SDL_RenderCopyF(renderer, art.texture, nullptr, &dst);
    return;
  }
  // Nine pieces: corners keep their size, edges stretch one way, the middle both.
  const float out = std::min({borderPixels, rect.width / 2, rect.height / 2});
  const int in = art.border;
  const int srcX[4] = {0, in, art.width - in, art.width};
  const int srcY[4] = {0, in, art.height - in, art.height};
  const float dstX[4] = {rect.x, rect.x + out, rect.x + rect.width - out, rect.x + rect.width};
  const float dstY[4] = {rect.y, rect.y + out, rect.y + rect.height - out, rect.y + rect.height};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (dst.w > 0.0f && dst.h > 0.0f) SDL_RenderCopyF(renderer, art.texture, &src, &dst);
    }
  }
}

void FillTriangle(SDL_Renderer* renderer, Vector2 a, Vector2 b, Vector2 c, Color color) {
  const SDL_Color col = ToSdlColor(color);
  const SDL_Vertex vertices[3] = {{{a.x, a.y}, col, {0, 0}}, {{b.x, b.y}, col, {0, 0}}, {{c.x, c.y}, col, {0, 0}}};
  SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
}

}  // namespace gelbound
