#include "render/ArtLibrary.h"

#include <SDL.h>

#include <vector>

#include "platform/core/Log.h"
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

}  // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}

ArtLibrary::~ArtLibrary() {
  for (auto& [id, art] : textures_) {
    if (art.texture) SDL_DestroyTexture(art.texture);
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
    placeholder_ = {MakeTexture(renderer_, kSize, kSize, pixels.data()), kSize, kSize, 0};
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
                 picture->height, picture->border};
  return textures_.emplace(id, art).first->second;
}

void ArtLibrary::PrepareAll() {
  for (const std::string& id : PictureBook::Shared().Ids()) Get(id);
}

}  // namespace gelbound
