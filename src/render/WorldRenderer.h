#pragma once

struct SDL_Renderer;

namespace gelbound {

class ArtLibrary;
class Camera;
class Scene;

// Draws the world's sprites through the scene's camera: back to front by
// sorting layer and order, each turned, scaled, mirrored and tinted as its
// transform and renderer say. No camera, no world.
class WorldRenderer {
 public:
  WorldRenderer(SDL_Renderer* renderer, ArtLibrary& art) : renderer_(renderer), art_(art) {}

  void Draw(const Scene& scene, int width, int height);
  static Camera* ActiveCamera(const Scene& scene);

 private:
  SDL_Renderer* renderer_;
  ArtLibrary& art_;
};

}  // namespace gelbound
