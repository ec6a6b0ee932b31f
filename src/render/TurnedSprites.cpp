/*
 * Paints small pictures already turned, mirrored and tinted into square textures, and hands the
 * same texture out again for the same request. Get rounds a request to a key and looks it up; on a
 * miss Make paints the copy pixel by pixel, within a limit per frame. EndFrame must follow each
 * frame's drawing: it resets that limit and drops the least recently drawn copies once the pixel
 * total passes the budget. A copy returned by Get may be gone after it.
 */
#include "render/TurnedSprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "render/art/PictureBook.h"

namespace gelbound {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Tints that round to the same bytes share one copy: 0.5 becomes 128. The tint's alpha is not part
// of the result.
std::uint32_t PackRgb(Color c) {
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// A pixel of the picture, premultiplied, as four floats.
struct Premultiplied {
  // Alpha runs from 0 to 1; the colours run from 0 to 255, already multiplied by alpha.
  float a = 0, r = 0, g = 0, b = 0;
};

// Outside the picture all is clear, so samples at the border fade out instead of reading past the
// array.
Premultiplied At(const Picture& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {};
  const std::uint32_t v =
      p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
  const float a = static_cast<float>(v >> 24) / 255.0f;
  return {a, a * static_cast<float>((v >> 16) & 0xFF), a * static_cast<float>((v >> 8) & 0xFF),
          a * static_cast<float>(v & 0xFF)};
}

// Bilinear, in premultiplied colour, so edges do not darken.
Premultiplied Sample(const Picture& p, float x, float y) {
  // Floor, not a plain cast: -0.3 must give column -1 with fx 0.7, where a cast would give column
  // 0.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0;
  const float fy = y - y0;
  const Premultiplied c[4] = {At(p, x0, y0), At(p, x0 + 1, y0), At(p, x0, y0 + 1), At(p, x0 + 1, y0 + 1)};
  // The weights add up to 1: fx 0.25 and fy 0.5 give 0.375, 0.125, 0.375, 0.125.
  const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  Premultiplied out;
  for (int i = 0; i < 4; ++i) {
    out.a += c[i].a * w[i];
    out.r += c[i].r * w[i];
    out.g += c[i].g * w[i];
    out.b += c[i].b * w[i];
  }
  return out;
}

}  // namespace

// The picture counts by its address, not its pixels, here and in the key's comparison.
std::size_t TurnedSprites::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.picture);
  for (std::size_t v : {std::size_t(k.width), std::size_t(k.height), std::size_t(k.step), std::size_t(k.mirrored),
                        std::size_t(k.rgb)}) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  return h;
}

TurnedSprites::~TurnedSprites() {
  for (auto& [key, entry] : copies_) {
    if (entry.copy.texture) SDL_DestroyTexture(entry.copy.texture);
  }
}

const TurnedSprites::Copy* TurnedSprites::Get(const Picture& picture, float widthPixels, float heightPixels,
                                              double degrees, bool mirrored, Color tint) {
  const int width = static_cast<int>(std::lround(widthPixels));
  const int height = static_cast<int>(std::lround(heightPixels));
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return nullptr;
  const double turns = degrees / 360.0;
  // Brings any angle into one turn: -90 degrees is 0.75 of a turn, step 96. The remainder is for
  // angles just under a full turn: 359 degrees rounds to step 128, which is step 0.
  const int step = static_cast<int>(std::lround((turns - std::floor(turns)) * kSteps)) % kSteps;
  const Key key{&picture, width, height, step, mirrored, PackRgb(tint)};
  if (auto it = copies_.find(key); it != copies_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.copy;
  }
  // Nothing is stored for a refused request, so it is tried afresh on a later frame.
  if (madeThisFrame_ >= kMadePerFrame) return nullptr;
  ++madeThisFrame_;
  ++made_;
  const Copy copy = Make(key);
  pixels_ += static_cast<long>(copy.size) * copy.size;
  // The map does not move its entries when it grows, so the pointer holds until EndFrame drops the
  // copy.
  return &copies_.emplace(key, Entry{copy, frame_}).first->second.copy;
}

TurnedSprites::Copy TurnedSprites::Make(const Key& key) const {
  const Picture& p = *key.picture;
  // The diagonal holds the picture at any angle: 30 x 40 needs a box of 50.
  const int size = static_cast<int>(std::ceil(std::hypot(key.width, key.height)));
  const double angle = key.step * 2.0 * kPi / kSteps;  // clockwise on a y-down screen
  const float c = static_cast<float>(std::cos(angle));
  const float s = static_cast<float>(std::sin(angle));
  const float tint[3] = {static_cast<float>((key.rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((key.rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(key.rgb & 0xFF) / 255.0f};
  const float toPictureX = static_cast<float>(p.width) / static_cast<float>(key.width);
  const float toPictureY = static_cast<float>(p.height) / static_cast<float>(key.height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0u);
  const float half = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Back from the turned box to the unturned picture, then mirrored.
      const float dx = x + 0.5f - half;
      const float dy = y + 0.5f - half;
      // The turn undone: at step 32, a quarter turn, u is dy plus half the width, so the picture's
      // right end lands at the bottom of the box.
      float u = c * dx + s * dy + key.width / 2.0f;
      const float v = -s * dx + c * dy + key.height / 2.0f;
      if (key.mirrored) u = key.width - u;
      // Pixel centres lie at halves, so half a pixel comes off after scaling to the picture's own
      // size.
      const Premultiplied px = Sample(p, u * toPictureX - 0.5f, v * toPictureY - 0.5f);
      if (px.a <= 0.0f) continue;
      const auto channel = [&](float premultiplied, int i) {
        // Divided by alpha again, because SDL's blend mode multiplies by alpha itself; clear
        // pixels were skipped above, so there is no division by zero.
        return static_cast<std::uint32_t>(std::clamp(premultiplied / px.a * tint[i], 0.0f, 255.0f));
      };
      const auto alpha = static_cast<std::uint32_t>(std::clamp(px.a * 255.0f, 0.0f, 255.0f));
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
          (alpha << 24) | (channel(px.r, 0) << 16) | (channel(px.g, 1) << 8) | channel(px.b, 2);
    }
  }
  Copy copy;
  copy.size = size;
  copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (copy.texture) {
    SDL_UpdateTexture(copy.texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
  }
  return copy;
}

void TurnedSprites::EndFrame() {
  // The number of the frame just drawn; copies used in it are kept even when they alone pass the
  // budget.
  const long drawn = frame_++;
  madeThisFrame_ = 0;
  if (pixels_ <= kPixelBudget) return;
  std::vector<std::pair<long, Key>> byAge;
  for (const auto& [key, entry] : copies_) {
    if (entry.lastUsed < drawn) byAge.emplace_back(entry.lastUsed, key);
  }
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [lastUsed, key] : byAge) {
    if (pixels_ <= kPixelBudget) break;
    const auto it = copies_.find(key);
    if (it->second.copy.texture) SDL_DestroyTexture(it->second.copy.texture);
    // The same amount Get added, so the total stays true.
    pixels_ -= static_cast<long>(it->second.copy.size) * it->second.copy.size;
    copies_.erase(it);
  }
}

}  // namespace gelbound
