/*
 * Paints a frame in layers, each over the one before: the clear in the camera's background colour,
 * the world, the physics overlay when switched on, then the UI. The world, UI and overlay share
 * the caches, whose EndFrame calls come after all drawing, so one Draw counts as one frame.
 */
#include "render/SceneRenderer.h"

#include <SDL.h>

#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "render/RenderPrimitives.h"
#include "render/art/Palette.h"

namespace gelbound {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      art_(renderer),
      texts_(renderer),
      world_(renderer, art_, texts_),
      ui_(renderer, art_, texts_),
      physics_(renderer, texts_) {}

void SceneRenderer::Draw(const Scene& scene) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Draw(scene, width, height);
}

void SceneRenderer::Draw(const Scene& scene, int width, int height) {
  Camera* camera = WorldRenderer::ActiveCamera(scene);
  // Must come before the world is drawn; 1280 x 720 gives about 1.78, and a zero height keeps the
  // old aspect.
  if (camera && height > 0) camera->viewAspect = static_cast<float>(width) / static_cast<float>(height);
  const SDL_Color background = ToSdlColor(camera ? camera->backgroundColor : palette::kNight);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  if (camera) world_.Draw(scene, *camera, width, height);
  if (showPhysics) physics_.Draw(scene, width, height);
  letterbox_ = Letterbox::Fit(static_cast<float>(width), static_cast<float>(height));
  ui_.Draw(scene, letterbox_);
  texts_.EndFrame();
  art_.EndFrame();
  world_.EndFrame();
}

}  // namespace gelbound
