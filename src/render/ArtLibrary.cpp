#include "render/ArtLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "render/RenderPrimitives.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const std::uint32_t* argb) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Debug::LogError(std::string("art: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, argb, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// `picture` stretched onto a new w x h surface; a frame's nine pieces keep
// their corners `border` pixels big.
// Multiplies every pixel's colour (not its alpha) by `tint`.
void MultiplyColour(SDL_Surface* surface, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t r = ((p >> 16) & 0xFF) * tint.r / 255;
      const std::uint32_t g = ((p >> 8) & 0xFF) * tint.g / 255;
      const std::uint32_t b = (p & 0xFF) * tint.b / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

SDL_Surface* Stretched(const Picture& picture, int w, int h, int border) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.argb.data()), picture.width,
                                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (source && target) {
    if (picture.border <= 0) {
      SDL_SoftStretchLinear(source, nullptr, target, nullptr);
    } else {
      const int out = std::min({border, w / 2, h / 2});
      const int in = picture.border;
      const int srcX[4] = {0, in, picture.width - in, picture.width};
      const int srcY[4] = {0, in, picture.height - in, picture.height};
      const int dstX[4] = {0, out, w - out, w};
      const int dstY[4] = {0, out, h - out, h};
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
          const SDL_Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
          if (dst.w > 0 && dst.h > 0) SDL_SoftStretchLinear(source, &src, target, &dst);
        }
      }
    }
  }
  if (source) SDL_FreeSurface(source);
  return target;
}

}  // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}

ArtLibrary::~ArtLibrary() {
  for (auto& [id, art] : textures_) {
    if (art.texture) SDL_DestroyTexture(art.texture);
  }
  for (auto& [key, entry] : sized_) {
    if (entry.art.texture) SDL_DestroyTexture(entry.art.texture);
  }
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

bool ArtLibrary::Knows(const std::string& id) const { return PictureBook::Shared().Has(id); }

const ArtTexture& ArtLibrary::Placeholder() {
  if (!placeholder_.texture) {
    constexpr int kSize = 16;
    std::vector<std::uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF202020u;
    }
    placeholder_ = {MakeTexture(renderer_, kSize, kSize, pixels.data()), kSize, kSize};
    if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
  }
  return placeholder_;
}

const ArtTexture& ArtLibrary::Get(const std::string& id) {
  if (auto it = textures_.find(id); it != textures_.end()) return it->second;
  const Picture* picture = PictureBook::Shared().Find(id);
  if (!picture) {
    if (reportedUnknown_.insert(id).second) Debug::LogWarning("art: no picture \"" + id + "\"; drawing a placeholder");
    return Placeholder();
  }
  ArtTexture art{MakeTexture(renderer_, picture->width, picture->height, picture->argb.data()), picture->width,
                 picture->height};
  return textures_.emplace(id, art).first->second;
}

const ArtTexture& ArtLibrary::Sized(const std::string& id, int width, int height, int borderPixels, Color tint) {
  const Picture* picture = PictureBook::Shared().Find(id);
  if (!picture || width <= 0 || height <= 0) return Get(id);
  const int border = picture->border > 0 ? borderPixels : 0;
  const SDL_Color rgb = ToSdlColor(tint);
  const std::string key = id + "@" + std::to_string(width) + "x" + std::to_string(height) + "b" + std::to_string(border) +
                          "t" + std::to_string((rgb.r << 16) | (rgb.g << 8) | rgb.b);
  auto it = sized_.find(key);
  if (it == sized_.end()) {
    ArtTexture art{nullptr, width, height};
    if (SDL_Surface* surface = Stretched(*picture, width, height, border)) {
      MultiplyColour(surface, rgb);
      art.texture = MakeTexture(renderer_, width, height, static_cast<const std::uint32_t*>(surface->pixels));
      SDL_FreeSurface(surface);
    }
    it = sized_.emplace(key, SizedEntry{art, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.art;
}

void ArtLibrary::EndFrame() {
  ++frame_;
  std::erase_if(sized_, [this](const auto& item) {
    if (frame_ - item.second.lastUsed <= kFramesKept) return false;
    if (item.second.art.texture) SDL_DestroyTexture(item.second.art.texture);
    return true;
  });
}

void ArtLibrary::PrepareAll() {
  for (const std::string& id : PictureBook::Shared().Ids()) Get(id);
}

}  // namespace gelbound
