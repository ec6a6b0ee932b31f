#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/Color.h"
#include "platform/ui/SceneListEntry.h"

namespace gelbound {

// The view of the world: centred on its object's position, showing
// 2 × orthographicSize world units from the bottom of the screen to the
// top (the width follows the screen's shape). The world fills the whole
// screen; the UI is laid over it.
class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::Rgb(24, 28, 44);
  // For the drawing alone, never part of where the camera is: the shape
  // (width over height) of the screen the frontend last drew the view on,
  // and a shake that moves the drawn picture by `shake` world units.
  float viewAspect = 16.0f / 9.0f;
  Vector2 shake;

  // Screen pixels (origin top left, y down) of a screen `screenSize` big.
  Vector2 WorldToScreen(Vector2 world, Vector2 screenSize) const;
  Vector2 ScreenToWorld(Vector2 screen, Vector2 screenSize) const;
  // Where `world` is drawn, the shake included.
  Vector2 DrawnToScreen(Vector2 world, Vector2 screenSize) const { return WorldToScreen(world - shake, screenSize); }
  // Half the world's width and height the view shows (its last drawn shape).
  Vector2 ViewHalfSize() const { return {orthographicSize * viewAspect, orthographicSize}; }
  // Screen pixels per world unit.
  float PixelsPerUnit(Vector2 screenSize) const;

  // Joins the scene's SpriteList while enabled on an active object: the
  // first such camera in the scene's order is the one drawn through.
  void OnEnable() override;
  void OnDisable() override;

  SceneListEntry& ListEntry() { return listEntry_; }
  const SceneListEntry& ListEntry() const { return listEntry_; }

 private:
  SceneListEntry listEntry_;
};

}  // namespace gelbound
