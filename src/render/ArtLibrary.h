#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gelbound {

struct Picture;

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
  // A picture of this library, found once by its id and good for the
  // library's life, so drawing needs no lookup by name.
  using Handle = int;
  static constexpr long kFramesKept = 300;
  // Sized copies for the world (SizedIfCheap): how many a frame may make,
  // how large one may be, and how many pixels of copies are kept before
  // those not drawn in the last frame go early.
  static constexpr int kCopiesPerFrame = 64;
  static constexpr int kLargestCopy = 512;
  static constexpr long kCopyPixelBudget = 16L * 1024 * 1024;

  explicit ArtLibrary(SDL_Renderer* renderer);
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;
  ~ArtLibrary();

  // The handle of `id`; an unknown id gets the placeholder's.
  Handle Resolve(const std::string& id);
  // Tells libraries apart, so a handle one library gave is never read by another.
  std::uint32_t Serial() const { return serial_; }

  const ArtTexture& Get(Handle picture);
  // The painted picture behind a handle; null for the placeholder.
  const Picture* PictureOf(Handle picture) const;
  const ArtTexture& Get(const std::string& id) { return Get(Resolve(id)); }
  // The picture made once at exactly `width` x `height` pixels (a frame with
  // corners `borderPixels` big) and kept while it is drawn, so it is drawn
  // each frame without scaling. A colour `tint` is baked into the copy:
  // the software renderer blends a colour-modulated texture pixel by pixel
  // on its slow path. Unknown pictures give the placeholder.
  const ArtTexture& Sized(Handle picture, int width, int height, int borderPixels, Color tint = Color::White());
  const ArtTexture& Sized(const std::string& id, int width, int height, int borderPixels, Color tint = Color::White()) {
    return Sized(Resolve(id), width, height, borderPixels, tint);
  }
  // The same for pictures whose drawn size may change every frame (the
  // world's sprites): null when no copy is kept and making one now would
  // cost too much (past kCopiesPerFrame this frame, or beyond kLargestCopy
  // a side, as a floor is), and the caller scales the picture itself.
  const ArtTexture* SizedIfCheap(Handle picture, int width, int height, Color tint);
  // Drops sized copies not drawn for kFramesKept frames and, while the
  // copies hold more than kCopyPixelBudget pixels, those the frame just
  // ended did not draw.
  void EndFrame();
  bool Knows(const std::string& id) const;
  // Paints every picture and makes its texture now, rather than on first use.
  void PrepareAll();
  // The same, a part at a time: paints pictures not made yet, one at least,
  // until `seconds` have gone; false once every picture is made.
  bool PrepareSome(double seconds);
  // Textures of known pictures made so far, and sized copies kept.
  std::size_t TextureCount() const;
  std::size_t SizedCount() const { return sized_.size(); }

 private:
  static constexpr Handle kPlaceholder = 0;
  struct Slot {
    const Picture* picture = nullptr;  // null for the placeholder
    ArtTexture art;
  };
  struct SizedKey {
    Handle picture;
    int width;
    int height;
    int border;
    std::uint32_t rgb;
    bool operator==(const SizedKey&) const = default;
  };
  struct SizedKeyHash {
    std::size_t operator()(const SizedKey& key) const;
  };
  struct SizedEntry {
    ArtTexture art;
    long lastUsed = 0;
  };
  // The copy kept for `key`, marked as drawn this frame; null if there is none.
  const ArtTexture* Kept(const SizedKey& key);
  const ArtTexture& MakeSized(const SizedKey& key);

  SDL_Renderer* renderer_;
  std::uint32_t serial_;
  std::vector<Slot> slots_;
  std::unordered_map<std::string, Handle> handles_;
  std::unordered_map<SizedKey, SizedEntry, SizedKeyHash> sized_;
  long sizedPixels_ = 0;
  int copiesThisFrame_ = 0;
  long frame_ = 0;
  std::vector<std::string> toPrepare_;  // every picture's id, once PrepareSome has begun
  std::size_t nextToPrepare_ = 0;
};

}  // namespace gelbound
