#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/Letterbox.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"

namespace gelbound::testing {

// A scene drawn headless with the software renderer into a surface, and
// checked against its own widget tree: every shown plain panel's colour
// fills a good part of its rect, and every shown text leaves glyphs in its
// rect.
class ScreenCheck {
 public:
  explicit ScreenCheck(int width = 1280, int height = 720) : width_(width), height_(height) {}
  ~ScreenCheck() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  void Draw(const Scene& scene) {
    if (!surface_) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      frame_ = std::make_unique<SceneRenderer>(renderer_);
    }
    frame_->Draw(scene, width_, height_);
  }

  SDL_Color Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), 255};
  }

  // Pixels of the rect (output pixels, clipped to the frame) within `tolerance` of `colour`.
  long Count(const Rect& r, Color colour, int tolerance) const {
    long hits = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height_, int(r.y + r.height)); ++y) {
      for (int x = std::max(0, int(r.x)); x < std::min(width_, int(r.x + r.width)); ++x) {
        const SDL_Color p = Pixel(x, y);
        const auto near = [&](Uint8 a, float b) { return std::abs(int(a) - int(std::lround(b * 255))) <= tolerance; };
        hits += near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
      }
    }
    return hits;
  }

  // Share of the rect's inner pixels within `tolerance` of `colour`.
  double Share(const Rect& r, Color colour, int tolerance) const {
    const Rect inner{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    const double all = std::max(1.0, double(int(inner.width)) * double(int(inner.height)));
    return Count(inner, colour, tolerance) / all;
  }

  // Pixels of the rect that differ from its most common colour: glyphs.
  long Marks(const Rect& r) const {
    const SDL_Color ground = Pixel(int(r.x) + 1, int(r.y) + 1);
    long marks = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        const SDL_Color p = Pixel(x, y);
        marks += std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 60;
      }
    }
    return marks;
  }

  bool InsideScreen(const Rect& r) const {
    return r.width > 4 && r.height > 4 && r.x >= 0 && r.y >= 0 && r.x + r.width <= width_ && r.y + r.height <= height_;
  }
  static bool InScrolledGrid(const GameObject& o) {
    for (const Transform* p = o.transform.parent(); p; p = p->parent()) {
      if (p->gameObject()->GetComponent<GridLayoutGroup>()) return true;
    }
    return false;
  }

  // Draws `scene` and checks every shown widget under `rootPath` (drawn on
  // top of whatever is behind it); returns how many were checked.
  int CheckScreen(const Scene& scene, const std::string& rootPath) {
    Draw(scene);
    GameObject* root = scene.Find(rootPath);
    EXPECT_NE(root, nullptr) << rootPath << " is not shown";
    if (!root) return 0;
    const Letterbox box = Letterbox::Fit(float(width_), float(height_));
    int checked = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      const auto* rect = o.GetComponent<RectTransform>();
      if (rect && !InScrolledGrid(o)) {
        const Rect r = box.ToOutput(rect->ScreenRect());
        const auto* image = o.GetComponent<Image>();
        // A slider's picture colours only its filled part.
        const bool plainPanel = image && image->sprite.empty() && image->color.a >= 0.99f && !o.GetComponent<Slider>();
        if (plainPanel && InsideScreen(r) && o.transform.childCount() == 0) {
          EXPECT_GT(Share(r, image->color, 6), 0.5) << o.Path() << ": its colour is not drawn in its rect";
          ++checked;
        }
        const auto* text = o.GetComponent<Text>();
        if (text && !text->text.empty() && text->text != " " && InsideScreen(r)) {
          EXPECT_GT(Marks(r), 10) << o.Path() << ": \"" << text->text << "\" left no glyphs";
          ++checked;
        }
      }
      for (Transform* child : o.transform.children()) visit(*child->gameObject());
    };
    visit(*root);
    return checked;
  }

  // The frame last drawn, as PNG (for a person to look at).
  bool SavePng(const std::string& path) const {
    std::string error;
    return SaveRendererPng(renderer_, path, &error);
  }

 private:
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> frame_;
};

}  // namespace gelbound::testing
