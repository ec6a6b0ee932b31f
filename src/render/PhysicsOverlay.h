#pragma once

#include <vector>

struct SDL_Renderer;

namespace gelbound {

class Scene;
class TextCache;

// The developers' view of a scene's physics: every collider's outline in
// its layer's colour (triggers dotted, walls grey), the navigation grid's
// blocked cells and the flow field's directions, over the world; a legend
// names the layers on screen.
class PhysicsOverlay {
 public:
  PhysicsOverlay(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}
  void Draw(const Scene& scene, int width, int height) const;

 private:
  void DrawLegend(const std::vector<int>& layers) const;

  SDL_Renderer* renderer_;
  TextCache& texts_;
};

}  // namespace gelbound
