#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "render/Letterbox.h"
#include "support/EngineFixture.h"

namespace gelbound::testing {

// A UI object with a fixed rect from the top left of its parent.
inline GameObject* Widget(Scene& scene, const std::string& name, Rect rect, GameObject* parent = nullptr) {
  GameObject* o = scene.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height}, {0, 0});
  return o;
}

// A headless engine and an off-screen software renderer to draw it into,
// with helpers to read back what was drawn.
class RenderFixture : public EngineFixture {
 protected:
  ~RenderFixture() override { CloseSurface(); }

  void OpenSurface(int width, int height) {
    CloseSurface();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void CloseSurface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }

  SDL_Color Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
  }
  // The share of the pixels in `rect` (reference layout, letterboxed into
  // the surface) that pass `match`.
  double Share(const Rect& reference, const std::function<bool(SDL_Color)>& match) const {
    const Rect r = Letterbox::Fit(static_cast<float>(surface->w), static_cast<float>(surface->h)).ToOutput(reference);
    long hits = 0;
    long all = 0;
    for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y) {
      for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x) {
        ++all;
        hits += match(Pixel(x, y)) ? 1 : 0;
      }
    }
    return all ? static_cast<double>(hits) / all : 0.0;
  }
  static std::function<bool(SDL_Color)> Is(Color c) {
    return [c](SDL_Color p) {
      const auto near = [](Uint8 a, float b) { return std::abs(a - b * 255.0f) <= 2.0f; };
      return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
    };
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace gelbound::testing
