#pragma once

#include "render/ArtLibrary.h"
#include "render/TurnedSprites.h"
#include "render/WorldWidgetRenderer.h"

struct SDL_Renderer;

namespace gelbound {

class Camera;
class Scene;
class SpriteRenderer;
class TextCache;
struct Vector2;

// Draws the world's sprites (the scene's SpriteList) through a camera: back
// to front by sorting layer and order, each turned, scaled, mirrored and
// tinted as its transform and renderer say, with the world-space widgets
// (WorldWidget) among them by the same order. A sprite is drawn from a copy
// of its picture made at the size it shows, so the renderer never scales
// per frame, except past what ArtLibrary::SizedIfCheap allows; a small
// turned or mirrored sprite is drawn from a turned copy (TurnedSprites).
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, ArtLibrary& art, TextCache& texts)
      : renderer_(renderer), art_(art), widgets_(renderer, texts), turned_(renderer) {}

  void Draw(const Scene& scene, const Camera& camera, int width, int height);
  // The camera the world is seen through; no camera, no world.
  static Camera* ActiveCamera(const Scene& scene);
  // Forgets the turned copies no longer drawn.
  void EndFrame() { turned_.EndFrame(); }
  const TurnedSprites& Turned() const { return turned_; }

 private:
  void DrawSprite(SpriteRenderer& sprite, const Camera& camera, Vector2 screen);
  // The sprite's picture, looked up by name only when its id changed.
  ArtLibrary::Handle PictureOf(SpriteRenderer& sprite);

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  WorldWidgetRenderer widgets_;
  TurnedSprites turned_;  // small turned and mirrored sprites, drawn as plain copies
};

}  // namespace gelbound
