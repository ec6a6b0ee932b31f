#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gelbound {

struct Picture;

// Copies of small pictures already turned and mirrored, so the world's
// shots, acid and mirrored slimes are drawn with plain copies: the software
// renderer makes a whole new surface for every turned or mirrored copy it
// draws, which thousands of shots a frame cannot afford. Angles are
// rounded to kSteps a turn (under 3 degrees apart), too fine to see at
// these sizes; sizes to whole pixels. A copy is made once and kept while
// the copies fit kPixelBudget, however long it goes undrawn: an angle a
// shot takes once a minute is not painted again every time.
class TurnedSprites {
 public:
  static constexpr int kSteps = 128;
  // Pictures larger than this on screen are left to the renderer.
  static constexpr int kLargest = 160;
  // New copies a frame; the rest wait for the next frames (drawn the slow way meanwhile).
  static constexpr int kMadePerFrame = 96;
  // Past this many pixels of copies (16 MB), the least recently drawn go.
  static constexpr long kPixelBudget = 4L * 1024 * 1024;

  explicit TurnedSprites(SDL_Renderer* renderer) : renderer_(renderer) {}
  TurnedSprites(const TurnedSprites&) = delete;
  TurnedSprites& operator=(const TurnedSprites&) = delete;
  ~TurnedSprites();

  struct Copy {
    SDL_Texture* texture = nullptr;
    int size = 0;  // square, the turned picture's bounding box
  };
  // `picture` drawn `width` x `height` pixels, turned `degrees` clockwise
  // on the screen after an optional mirror, tinted; null when too large or
  // over this frame's budget. The copy is centred where the picture would
  // be. The size is the sprite's own, not its box snapped to the screen's
  // pixels, which grows and shrinks by one as the sprite moves.
  const Copy* Get(const Picture& picture, float width, float height, double degrees, bool mirrored, Color tint);
  void EndFrame();
  std::size_t CopyCount() const { return copies_.size(); }
  // Every copy made since the start, kept or not.
  long MadeCount() const { return made_; }

 private:
  struct Key {
    const Picture* picture;
    int width, height, step;
    bool mirrored;
    std::uint32_t rgb;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Copy copy;
    long lastUsed = 0;
  };

  Copy Make(const Key& key) const;

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Entry, KeyHash> copies_;
  long frame_ = 0;
  int madeThisFrame_ = 0;
  long made_ = 0;
  long pixels_ = 0;
};

}  // namespace gelbound
