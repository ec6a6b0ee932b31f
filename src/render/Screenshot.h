#pragma once

#include <string>

struct SDL_Renderer;

namespace gelbound {

class Scene;

// Draws one frame of `scene` off screen with SDL's software renderer and
// writes it as PNG. Needs no display and no window.
bool SaveScreenshot(const Scene& scene, const std::string& path, int width, int height, std::string* error,
                    bool showPhysics = false);

// Writes what `renderer` has drawn so far (before presenting) as PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error);

}  // namespace gelbound
