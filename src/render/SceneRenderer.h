#pragma once

#include "render/ArtLibrary.h"
#include "render/Letterbox.h"
#include "render/PhysicsOverlay.h"
#include "render/TextCache.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"

struct SDL_Renderer;

namespace gelbound {

class Scene;

// Draws a whole frame of a scene through one SDL renderer: the background,
// the world through the scene's camera filling the output, and the UI
// letterboxed over it. Keeps the renderer's pictures and text textures
// between frames; the renderer must outlive it.
class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // A frame `width` x `height` output pixels big (the caller presents it).
  void Draw(const Scene& scene, int width, int height);
  // A frame filling the renderer's output.
  void Draw(const Scene& scene);

  SDL_Renderer* Renderer() const { return renderer_; }
  // Draws the physics overlay over the world (a developer's switch).
  bool showPhysics = false;
  ArtLibrary& Art() { return art_; }
  TextCache& Texts() { return texts_; }
  const WorldRenderer& World() const { return world_; }
  const Letterbox& LastLetterbox() const { return letterbox_; }

 private:
  SDL_Renderer* renderer_;
  ArtLibrary art_;
  TextCache texts_;
  WorldRenderer world_;
  UiRenderer ui_;
  PhysicsOverlay physics_;
  Letterbox letterbox_;
};

}  // namespace gelbound
