#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/WorldWidget.h"

struct SDL_Renderer;

namespace gelbound {

class Camera;
class Scene;
class TextCache;
struct Vector2;

// Draws the world-space widgets (WorldWidget): health bars as a framed
// track with its fill, pop-up numbers as outlined text that rises and
// fades. Past kMostPopups living pop-ups at once the oldest are left out,
// so a storm of hits stays readable and cheap.
class WorldWidgetRenderer {
 public:
  static constexpr std::size_t kMostPopups = WorldWidget::kMostPopups;

  WorldWidgetRenderer(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}

  // The shown widgets of the scene, in drawing order (sorting layer, order,
  // then the scene's order), the oldest pop-ups beyond the cap dropped.
  static std::vector<const WorldWidget*> Collect(const Scene& scene);
  void Draw(const WorldWidget& widget, const Camera& camera, Vector2 screen);

 private:
  SDL_Renderer* renderer_;
  TextCache& texts_;
};

}  // namespace gelbound
