/*
 * Makes a PNG either by drawing a scene into a memory surface or by reading back what an existing
 * renderer holds; both routes end in WritePng. Failures return false with a message in *error,
 * which is left alone on success, so `error` must not be null.
 */
#include "render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "render/SceneRenderer.h"

namespace gelbound {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool WritePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace

bool SaveScreenshot(const Scene& scene, const std::string& path, int width, int height, std::string* error,
                    bool showPhysics) {
  if (width <= 0 || height <= 0) {
    *error = "a screenshot needs a positive size";
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    *error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
    return false;
  }
  {
    // The software renderer draws straight into the surface's memory, so the surface has to
    // outlive it. Leaving this block destroys `frame` with its textures first, then the renderer,
    // before the PNG is written.
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
      *error = std::string("cannot make a software renderer: ") + SDL_GetError();
      return false;
    }
    SceneRenderer frame(renderer.get());
    frame.showPhysics = showPhysics;
    frame.Draw(scene, width, height);
    // SDL may queue draw commands; presenting runs them, so the surface holds the whole frame.
    SDL_RenderPresent(renderer.get());
  }
  return WritePng(surface.get(), path, error);
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    *error = std::string("cannot read the renderer's size: ") + SDL_GetError();
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // The null test comes first so that the surface's pixels are touched only if it exists. The
  // format asked for matches the surface's, as SDL converts while copying.
  if (!surface ||
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  return WritePng(surface.get(), path, error);
}

}  // namespace gelbound
