#pragma once

#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace gelbound {

struct ArtTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  int border = 0;  // a stretching frame's fixed border, in texture pixels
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
  bool Knows(const std::string& id) const;
  // Paints every picture and makes its texture now (start-up), rather than
  // on first use.
  void PrepareAll();
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  const ArtTexture& Placeholder();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, ArtTexture> textures_;
  ArtTexture placeholder_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace gelbound
