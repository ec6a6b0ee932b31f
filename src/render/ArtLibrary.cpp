/*
 * Turns painted pictures into SDL textures on demand. An id becomes a handle, which is an index
 * into slots_, and the texture behind it is made on the first Get. Sized copies live in a second
 * store keyed by picture, size, border and tint; they are stretched and tinted on the CPU before
 * upload. A hit stamps the copy with frame_, and EndFrame must run once a frame, since it advances
 * that count, resets the quota of new copies and drops old ones.
 */
#include "render/ArtLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "render/RenderPrimitives.h"
#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

// The rows of `argb` must be packed with no gap between them, since the pitch given to SDL is
// exactly width * 4 bytes.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const std::uint32_t* argb) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Debug::LogError(std::string("art: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, argb, width * 4);
  // A picture with no see-through pixel (a floor tile) is copied, not
  // blended: the software renderer's blend costs per pixel.
  const std::uint32_t* end = argb + static_cast<std::ptrdiff_t>(width) * height;
  const bool opaque = std::all_of(argb, end, [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
      // Whole-number division rounds down: 200 under a tint of 128 gives 200 * 128 / 255 = 100,
      // while a tint of 255 leaves the channel as it was.
      const std::uint32_t r = ((p >> 16) & 0xFF) * tint.r / 255;
      const std::uint32_t g = ((p >> 8) & 0xFF) * tint.g / 255;
      const std::uint32_t b = (p & 0xFF) * tint.b / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

// The caller owns the surface returned and must free it; null means it could not be made.
SDL_Surface* Stretched(const Picture& picture, int w, int h, int border) {
  // This surface only borrows the picture's pixels, so freeing it below leaves the picture intact.
  // The cast is there because SDL takes a non-const pointer; the stretch only reads through it.
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.argb.data()), picture.width, picture.height,
                                         32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (source && target) {
    if (picture.border <= 0) {
      SDL_SoftStretchLinear(source, nullptr, target, nullptr);
    } else {
      // Corners shrink when the target cannot hold two of them: at 100 x 20 with a border of 16,
      // out is 10, so dstY is 0, 10, 10, 20 and the empty middle row is skipped below.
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

// Relaxed order is enough, because only the uniqueness of the number matters and no other data is
// published with it.
std::uint32_t NextSerial() {
  static std::atomic<std::uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Alpha is dropped, so tints that differ only in alpha share one sized copy. White packs to
// 0xFFFFFF.
std::uint32_t PackedRgb(Color tint) {
  const SDL_Color rgb = ToSdlColor(tint);
  return (static_cast<std::uint32_t>(rgb.r) << 16) | (static_cast<std::uint32_t>(rgb.g) << 8) | rgb.b;
}

}  // namespace

std::size_t ArtLibrary::SizedKeyHash::operator()(const SizedKey& key) const {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (std::uint64_t part : {static_cast<std::uint64_t>(key.picture), static_cast<std::uint64_t>(key.width),
                             static_cast<std::uint64_t>(key.height), static_cast<std::uint64_t>(key.border),
                             static_cast<std::uint64_t>(key.rgb)}) {
    h = (h ^ part) * 0x100000001B3ull;
    // Multiplying carries bits only upwards, so the high half is folded back down to let it affect
    // the low bits too.
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

// slots_ starts with one empty slot, so index 0 is the placeholder (kPlaceholder) and real
// pictures start at 1.
ArtLibrary::ArtLibrary(SDL_Renderer* renderer) : renderer_(renderer), serial_(NextSerial()), slots_(1) {}

// Must run before the renderer is destroyed, because SDL frees a renderer's textures along with
// it.
ArtLibrary::~ArtLibrary() {
  for (Slot& slot : slots_) {
    if (slot.art.texture) SDL_DestroyTexture(slot.art.texture);
  }
  for (auto& [key, entry] : sized_) {
    if (entry.art.texture) SDL_DestroyTexture(entry.art.texture);
  }
}

bool ArtLibrary::Knows(const std::string& id) const { return PictureBook::Shared().Has(id); }

// Slots are only ever appended, which keeps earlier handles valid. An unknown id is stored too, so
// its warning is logged once and later calls end at the first lookup.
ArtLibrary::Handle ArtLibrary::Resolve(const std::string& id) {
  if (auto it = handles_.find(id); it != handles_.end()) return it->second;
  const Picture* picture = PictureBook::Shared().Find(id);
  if (!picture) {
    Debug::LogWarning("art: no picture \"" + id + "\"; drawing a placeholder");
    return handles_.emplace(id, kPlaceholder).first->second;
  }
  slots_.push_back(Slot{picture, {}});
  return handles_.emplace(id, static_cast<Handle>(slots_.size() - 1)).first->second;
}

const Picture* ArtLibrary::PictureOf(Handle picture) const {
  return slots_.at(static_cast<std::size_t>(picture)).picture;
}

// The reference points into slots_, so a Resolve that adds a picture may move it: read the result
// before resolving another id. If SDL fails, the texture stays null and the next call tries again.
const ArtTexture& ArtLibrary::Get(Handle picture) {
  Slot& slot = slots_.at(static_cast<std::size_t>(picture));
  if (slot.art.texture) return slot.art;
  if (!slot.picture) {
    constexpr int kSize = 16;
    std::vector<std::uint32_t> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
      // Squares are 4 pixels wide: pixel (0, 0) sums to 0 and is dark, pixel (4, 0) sums to 1 and
      // is magenta.
      for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF202020u;
    }
    slot.art = {MakeTexture(renderer_, kSize, kSize, pixels.data()), kSize, kSize};
    if (slot.art.texture) SDL_SetTextureScaleMode(slot.art.texture, SDL_ScaleModeNearest);
  } else {
    const Picture& p = *slot.picture;
    slot.art = {MakeTexture(renderer_, p.width, p.height, p.argb.data()), p.width, p.height};
  }
  return slot.art;
}

const ArtTexture* ArtLibrary::Kept(const SizedKey& key) {
  auto it = sized_.find(key);
  if (it == sized_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.art;
}

// Callers must have checked that the handle is in range and has a picture, since neither is tested
// here. The entry is stored even if its texture is null, so a failed copy is not retried until it
// is dropped.
const ArtTexture& ArtLibrary::MakeSized(const SizedKey& key) {
  const Picture& picture = *slots_[static_cast<std::size_t>(key.picture)].picture;
  ArtTexture art{nullptr, key.width, key.height};
  if (SDL_Surface* surface = Stretched(picture, key.width, key.height, key.border)) {
    MultiplyColour(surface, SDL_Color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                                      static_cast<Uint8>(key.rgb), 255});
    art.texture = MakeTexture(renderer_, key.width, key.height, static_cast<const std::uint32_t*>(surface->pixels));
    SDL_FreeSurface(surface);
  }
  // Copies made through Sized count here as well, although only SizedIfCheap is held to the limit.
  ++copiesThisFrame_;
  sizedPixels_ += static_cast<long>(key.width) * key.height;
  return sized_.emplace(key, SizedEntry{art, frame_}).first->second.art;
}

const ArtTexture& ArtLibrary::Sized(Handle picture, int width, int height, int borderPixels, Color tint) {
  const Picture* source = slots_.at(static_cast<std::size_t>(picture)).picture;
  if (!source || width <= 0 || height <= 0) return Get(picture);
  // The border is zeroed for a picture without one, so calls differing only in borderPixels share
  // a copy.
  const SizedKey key{picture, width, height, source->border > 0 ? borderPixels : 0, PackedRgb(tint)};
  const ArtTexture* kept = Kept(key);
  return kept ? *kept : MakeSized(key);
}

const ArtTexture* ArtLibrary::SizedIfCheap(Handle picture, int width, int height, Color tint) {
  const Picture* source = slots_.at(static_cast<std::size_t>(picture)).picture;
  if (!source || width <= 0 || height <= 0) return nullptr;
  const SizedKey key{picture, width, height, 0, PackedRgb(tint)};
  // At the picture's own size and untinted, the copy would be the picture.
  if (width == source->width && height == source->height && key.rgb == 0xFFFFFFu) return &Get(picture);
  // Looked up before the limits are tested, so a copy already kept is used even when this frame's
  // quota is spent.
  if (const ArtTexture* kept = Kept(key)) return kept;
  if (copiesThisFrame_ >= kCopiesPerFrame || width > kLargestCopy || height > kLargestCopy) return nullptr;
  return &MakeSized(key);
}

void ArtLibrary::EndFrame() {
  // Copies used in the frame just ended carry this number; frame_ is already one ahead of it.
  const long drawn = frame_++;
  copiesThisFrame_ = 0;
  // Past the budget (a camera zooming makes a new size every frame), only
  // the copies of the frame just drawn stay.
  const bool over = sizedPixels_ > kCopyPixelBudget;
  std::erase_if(sized_, [&](const auto& item) {
    const SizedEntry& entry = item.second;
    // A copy last used in frame 10 survives until frame_ reaches 311, after 300 frames undrawn.
    if (frame_ - entry.lastUsed <= kFramesKept && !(over && entry.lastUsed < drawn)) return false;
    if (entry.art.texture) SDL_DestroyTexture(entry.art.texture);
    // Takes off the same width * height that MakeSized added, so the total stays in step with
    // sized_.
    sizedPixels_ -= static_cast<long>(entry.art.width) * entry.art.height;
    return true;
  });
}

std::size_t ArtLibrary::TextureCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.picture && slot.art.texture; }));
}

bool ArtLibrary::PrepareSome(double seconds) {
  // The id list is fetched on the first call only; nextToPrepare_ then carries the position from
  // call to call.
  if (toPrepare_.empty() && nextToPrepare_ == 0) toPrepare_ = PictureBook::Shared().Ids();
  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (nextToPrepare_ < toPrepare_.size()) {
    Get(Resolve(toPrepare_[nextToPrepare_++]));
    // The clock is read after the work, so even a budget of 0 seconds prepares one picture and the
    // loading moves on.
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= seconds) break;
  }
  return nextToPrepare_ < toPrepare_.size();
}

void ArtLibrary::PrepareAll() { PrepareSome(std::numeric_limits<double>::infinity()); }

}  // namespace gelbound
