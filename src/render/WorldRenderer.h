#pragma once

#include "render/WorldWidgetRenderer.h"

struct SDL_Renderer;

namespace gelbound {

class ArtLibrary;
class Camera;
class Scene;
class TextCache;

// Draws the world's sprites through the scene's camera: back to front by
// sorting layer and order, each turned, scaled, mirrored and tinted as its
// transform and renderer say, with the world-space widgets among them by
// the same order. No camera, no world.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, ArtLibrary& art, TextCache& texts)
      : renderer_(renderer), art_(art), widgets_(renderer, texts) {}

  void Draw(const Scene& scene, int width, int height);
  static Camera* ActiveCamera(const Scene& scene);

 private:
  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  WorldWidgetRenderer widgets_;
};

}  // namespace gelbound
