#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "platform/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gelbound {

struct ArtTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// The game's procedural pictures (see PictureBook for the ids) as textures
// of one renderer. An id no painter knows draws as a magenta checker, and
// is logged once, so a typo in a scene shows on screen.
class ArtLibrary {
 public:
  explicit ArtLibrary(SDL_Renderer* renderer);
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;
  ~ArtLibrary();

  const ArtTexture& Get(const std::string& id);
  // The picture made once at exactly `width` x `height` pixels (a frame with
  // corners `borderPixels` big) and kept while it is drawn, so the UI draws
  // it each frame without scaling. A colour `tint` is baked into the copy:
  // the software renderer blends a colour-modulated texture pixel by pixel
  // on its slow path. Unknown ids give the placeholder.
  const ArtTexture& Sized(const std::string& id, int width, int height, int borderPixels, Color tint = Color::White());
  // Drops sized copies not drawn for kFramesKept frames.
  void EndFrame();
  static constexpr long kFramesKept = 300;
  bool Knows(const std::string& id) const;
  // Paints every picture and makes its texture now (start-up), rather than
  // on first use.
  void PrepareAll();
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  const ArtTexture& Placeholder();
  struct SizedEntry {
    ArtTexture art;
    long lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, ArtTexture> textures_;
  ArtTexture placeholder_;
  std::unordered_map<std::string, SizedEntry> sized_;
  std::set<std::string> reportedUnknown_;
  long frame_ = 0;
};

}  // namespace gelbound
