/*
 * Draws a debugging view of a scene: navigation grids first, collider outlines over them, then a
 * legend of the layers met. The world parts go through a Pen, which takes world coordinates and
 * turns them into pixels with the active camera, while the legend is laid out directly in pixels.
 * Colour is renderer state, so it is set before the shapes it applies to. Without an active camera
 * nothing is drawn, and a scene lacking one of the two services just skips that part.
 */
#include "render/PhysicsOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/navigation/FlowField.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsLayer.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/ui/Camera.h"
#include "render/TextCache.h"
#include "render/WorldRenderer.h"

namespace gelbound {

namespace {

constexpr int kCircleSegments = 20;

// Distinct, bright colours for the 32 layers: hues around the wheel.
SDL_Color LayerColour(int layer) {
  // The step sends neighbouring layers far apart on the wheel: layer 1 lands at 2.29, green with a
  // little blue, and layer 2 at 4.58, blue with some red.
  const float hue = std::fmod(layer * 0.381966f, 1.0f) * 6.0f;
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1;
      g = x;
      break;
    case 1:
      r = x;
      g = 1;
      break;
    case 2:
      g = 1;
      b = x;
      break;
    case 3:
      g = x;
      b = 1;
      break;
    case 4:
      r = x;
      b = 1;
      break;
    default:
      r = 1;
      b = x;
      break;
  }
  // Channels run from 80 to 255, so even a pure hue stays light enough to see.
  return {Uint8(80 + 175 * r), Uint8(80 + 175 * g), Uint8(80 + 175 * b), 255};
}

class Pen {
 public:
  // The camera is held by reference, so a pen must not outlive it.
  Pen(SDL_Renderer* renderer, const Camera& camera, Vector2 screen)
      : renderer_(renderer), camera_(camera), screen_(screen) {}

  void Colour(SDL_Color c) { SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a); }
  // A line in the world; dotted draws every other piece.
  void Line(Vector2 a, Vector2 b, bool dotted = false) {
    const Vector2 p = camera_.WorldToScreen(a, screen_);
    const Vector2 q = camera_.WorldToScreen(b, screen_);
    if (!dotted) {
      SDL_RenderDrawLineF(renderer_, p.x, p.y, q.x, q.y);
      return;
    }
    // Pieces are measured on screen, about 4 pixels each, so the dots look the same at any zoom. A
    // 40-pixel line has 10 pieces and draws five; the minimum of two lets a very short line still
    // show its first.
    const int pieces = std::max(2, static_cast<int>(Vector2::Distance(p, q) / 4.0f));
    for (int i = 0; i < pieces; i += 2) {
      const Vector2 s = Vector2::Lerp(p, q, float(i) / pieces);
      const Vector2 e = Vector2::Lerp(p, q, float(i + 1) / pieces);
      SDL_RenderDrawLineF(renderer_, s.x, s.y, e.x, e.y);
    }
  }
  // Angles are in radians, and the curve is a chain of kCircleSegments straight lines whatever its
  // span.
  void Arc(Vector2 centre, float radius, float from, float to, bool dotted) {
    Vector2 last = centre + Vector2{std::cos(from), std::sin(from)} * radius;
    for (int i = 1; i <= kCircleSegments; ++i) {
      const float t = from + (to - from) * i / kCircleSegments;
      const Vector2 next = centre + Vector2{std::cos(t), std::sin(t)} * radius;
      Line(last, next, dotted);
      last = next;
    }
  }
  void Cell(Vector2 centre, float size) {
    // World y points up and screen y down, so `a` is the cell's upper left corner and `b` its
    // lower right, which makes the rectangle's width and height positive.
    const Vector2 a = camera_.WorldToScreen(centre - Vector2{size / 2, -size / 2}, screen_);
    const Vector2 b = camera_.WorldToScreen(centre + Vector2{size / 2, -size / 2}, screen_);
    const SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
    SDL_RenderFillRectF(renderer_, &rect);
  }

 private:
  SDL_Renderer* renderer_;
  const Camera& camera_;
  Vector2 screen_;
};

void DrawShape(Pen& pen, const ColliderShape& shape, bool dotted) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (shape.kind()) {
    case ColliderShape::Kind::Circle: pen.Arc(shape.a(), shape.radius(), 0.0f, 2 * kPi, dotted); break;
    case ColliderShape::Kind::Capsule: {
      const Vector2 along = (shape.b() - shape.a()).Normalized();
      // The axis turned a quarter and scaled to the radius, giving the offset of the two straight
      // sides.
      const Vector2 side = Vector2{-along.y, along.x} * shape.radius();
      const float angle = std::atan2(along.y, along.x);
      pen.Line(shape.a() + side, shape.b() + side, dotted);
      pen.Line(shape.a() - side, shape.b() - side, dotted);
      // Each end gets the half circle facing away from the other. For a capsule lying along x the
      // angle is 0, so the arc at b runs from -90 to 90 degrees and the one at a from 90 to 270.
      pen.Arc(shape.b(), shape.radius(), angle - kPi / 2, angle + kPi / 2, dotted);
      pen.Arc(shape.a(), shape.radius(), angle + kPi / 2, angle + 3 * kPi / 2, dotted);
      break;
    }
    case ColliderShape::Kind::Box: {
      Vector2 corners[4];
      shape.Corners(corners);
      for (int i = 0; i < 4; ++i) pen.Line(corners[i], corners[(i + 1) % 4], dotted);
      break;
    }
  }
}

void DrawNavigation(Pen& pen, const NavigationWorld& navigation) {
  for (const FlowField* field : navigation.Fields()) {
    const NavGrid& grid = field->grid();
    for (int y = 0; y < grid.height(); ++y) {
      for (int x = 0; x < grid.width(); ++x) {
        const Vector2 centre = grid.CellCentre(x, y);
        if (grid.IsBlocked(x, y)) {
          pen.Colour({200, 60, 60, 70});
          pen.Cell(centre, grid.cellSize());
          continue;
        }
        const Vector2 direction = field->Direction(x, y);
        // A cell with no way to go gets no mark, which tells it from a blocked one, filled in red.
        if (direction == Vector2{}) continue;
        pen.Colour(field->SeesTarget(x, y) ? SDL_Color{120, 220, 255, 110} : SDL_Color{255, 220, 120, 110});
        // At 0.4 of a cell the line stops short of the cell's edge, so neighbours do not run
        // together.
        pen.Line(centre, centre + direction * (grid.cellSize() * 0.4f));
      }
    }
  }
}

}  // namespace

void PhysicsOverlay::Draw(const Scene& scene, int width, int height) const {
  const Camera* camera = WorldRenderer::ActiveCamera(scene);
  if (!camera) return;
  Pen pen(renderer_, *camera, {static_cast<float>(width), static_cast<float>(height)});
  // The navigation colours are see-through, and without blending they would cover the world
  // beneath.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (const auto* navigation = scene.FindService<NavigationWorld>()) DrawNavigation(pen, *navigation);
  std::vector<int> layers;
  if (const auto* physics = scene.FindService<PhysicsWorld2D>()) {
    for (const ColliderView& view : physics->Colliders()) {
      // Grey is for solid static colliders only; a static trigger keeps its layer's colour and is
      // dotted like other triggers.
      pen.Colour(view.isStatic && !view.isTrigger ? SDL_Color{170, 170, 170, 255} : LayerColour(view.layer));
      DrawShape(pen, view.shape, view.isTrigger);
      if (std::find(layers.begin(), layers.end(), view.layer) == layers.end()) layers.push_back(view.layer);
    }
  }
  // Sorted so that the legend's order does not depend on the order of the colliders.
  std::sort(layers.begin(), layers.end());
  DrawLegend(layers);
}

void PhysicsOverlay::DrawLegend(const std::vector<int>& layers) const {
  constexpr int kRow = 18;
  int y = 8;
  for (int layer : layers) {
    const SDL_Color c = LayerColour(layer);
    const SDL_Rect swatch{8, y + 3, 12, 12};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &swatch);
    const RenderedText& label = texts_.Get(std::to_string(layer) + " " + std::string(PhysicsLayer::Name(layer)), {14});
    if (label.texture) {
      SDL_SetTextureColorMod(label.texture, 230, 230, 230);
      const SDL_Rect where{26, y, label.width, label.height};
      SDL_RenderCopy(renderer_, label.texture, nullptr, &where);
    }
    // The row advances even when a label has no texture, so later labels stay level with their
    // swatches.
    y += kRow;
  }
}

}  // namespace gelbound
