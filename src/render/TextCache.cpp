/*
 * Renders a text in a given style once and returns the same texture on later requests. Get looks
 * the pair up and calls Render on a miss, which takes its font from Font. EndFrame advances the
 * frame counter that dates each entry, so it sets how long unused textures live.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/GameDataDir.h"

namespace gelbound {

namespace {

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::string TextCache::GameFont(bool bold) {
  return (GameDataDir() / "fonts" / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
}

TextCache::TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont)
    : renderer_(renderer), regularFont_(std::move(regularFont)), boldFont_(std::move(boldFont)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Debug::LogError(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
}

// Runs while the renderer still exists, since the textures belong to it. Fonts are closed before
// TTF_Quit, which is called only to match a successful TTF_Init.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  }
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  // Clamping before the lookup lets sizes out of range share a font: 500 and 300 both use the 300
  // one.
  const auto key = std::make_pair(std::clamp(pixelSize, 4, 300), bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = ttfStarted_ ? TTF_OpenFont((bold ? boldFont_ : regularFont_).c_str(), key.first) : nullptr;
  if (!font && !fontErrorLogged_) {
    fontErrorLogged_ = true;
    Debug::LogError("text: cannot open font " + (bold ? boldFont_ : regularFont_) + ": " + TTF_GetError());
  }
  // A null font is stored too, so a failed open is not tried again for that size and weight.
  fonts_.emplace(key, font);
  return font;
}

RenderedText TextCache::Render(const std::string& text, const TextStyle& style) {
  TTF_Font* font = Font(style.pixelSize, style.bold);
  if (!font || text.empty()) return {};
  ++renders_;
  // Alignment is a setting of the font, which texts of different styles share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, std::max(0, style.wrapWidth));
  if (!surface) return {};
  // The size is copied here because the surface is freed next.
  RenderedText rendered{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  return rendered;
}

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
  std::size_t h = std::hash<std::string_view>{}(key.text);
  for (std::size_t part : {static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.bold),
                           static_cast<std::size_t>(key.wrapWidth), static_cast<std::size_t>(key.align)}) {
    // Mixing in shifted copies of `h` makes the order of the parts matter, so swapped values hash
    // differently.
    h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  return h;
}

// The reference points into the map and holds until EndFrame drops the entry; adding other texts
// does not move it. Empty results are cached like any other.
const RenderedText& TextCache::Get(const std::string& text, const TextStyle& style) {
  const KeyView key{text, style.pixelSize, style.bold, style.wrapWidth, style.align};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_
             .emplace(Key{text, style.pixelSize, style.bold, style.wrapWidth, style.align},
                      Entry{Render(text, style), frame_})
             .first;
  }
  it->second.lastUsed = frame_;
  return it->second.rendered;
}

std::pair<int, int> TextCache::Measure(const std::string& line, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  int w = 0;
  int h = 0;
  if (font) {
    if (line.empty()) {
      // An empty line has no width but keeps the font's height, so a caret in an empty field still
      // has a size.
      h = TTF_FontHeight(font);
    } else {
      TTF_SizeUTF8(font, line.c_str(), &w, &h);
    }
  }
  return {w, h};
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& item) {
    const Entry& entry = item.second;
    // An entry last used in frame 10 survives while the counter is at most 310 and goes at 311.
    // Its texture is destroyed here because erasing the entry only drops the pointer.
    if (frame_ - entry.lastUsed <= kFramesKept) return false;
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    return true;
  });
}

}  // namespace gelbound
