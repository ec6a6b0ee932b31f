#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace gelbound {

enum class TextAlign { Left, Center, Right };

// How a text is laid out, in output pixels.
struct TextStyle {
  int pixelSize = 24;
  bool bold = false;
  int wrapWidth = 0;  // 0: lines break only at "\n"
  TextAlign align = TextAlign::Left;
};

struct RenderedText {
  SDL_Texture* texture = nullptr;  // white on clear, tinted when drawn
  int width = 0;
  int height = 0;
};

// Text textures through SDL2_ttf, kept while they are in use so that a
// text drawn again unchanged costs no rendering. Textures are white and
// take their colour as a tint when drawn, so a colour change is free too.
// Textures unused for a few seconds of frames are dropped.
class TextCache {
 public:
  static constexpr long kFramesKept = 300;

  // The game's own fonts, in the fonts folder of its data folder.
  static std::string GameFont(bool bold);

  explicit TextCache(SDL_Renderer* renderer, std::string regularFont = GameFont(false),
                     std::string boldFont = GameFont(true));
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The rendered text; its texture is null for an empty text or when no
  // font could be opened (logged once).
  const RenderedText& Get(const std::string& text, const TextStyle& style);
  // One line's size without rendering it (for carets and scrolling fields).
  std::pair<int, int> Measure(const std::string& line, int pixelSize, bool bold);
  // Drops textures not used for kFramesKept frames.
  void EndFrame();

  // Texts rendered through SDL2_ttf so far (cache misses).
  long RenderCount() const { return renders_; }
  std::size_t CachedCount() const { return entries_.size(); }

 private:
  struct Entry {
    RenderedText rendered;
    long lastUsed = 0;
  };
  // A text and its style, looked up without copying the text: a key made
  // per widget per frame would cost an allocation for every longer text.
  struct KeyView {
    std::string_view text;
    int pixelSize;
    bool bold;
    int wrapWidth;
    TextAlign align;
    bool operator==(const KeyView&) const = default;
  };
  struct Key {
    std::string text;
    int pixelSize;
    bool bold;
    int wrapWidth;
    TextAlign align;
    KeyView View() const { return {text, pixelSize, bold, wrapWidth, align}; }
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(key.View()); }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    bool operator()(const Key& a, const KeyView& b) const { return a.View() == b; }
    bool operator()(const KeyView& a, const Key& b) const { return a == b.View(); }
    bool operator()(const Key& a, const Key& b) const { return a.View() == b.View(); }
  };
  TTF_Font* Font(int pixelSize, bool bold);
  RenderedText Render(const std::string& text, const TextStyle& style);

  SDL_Renderer* renderer_;
  std::string regularFont_;
  std::string boldFont_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  long frame_ = 0;
  long renders_ = 0;
  bool ttfStarted_ = false;
  bool fontErrorLogged_ = false;
};

}  // namespace gelbound
