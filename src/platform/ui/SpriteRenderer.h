#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/Color.h"

namespace gelbound {

// A picture in the world, drawn at its object's position, turned, scaled
// and mirrored by its transform. Higher sorting layers draw over lower
// ones; within a layer, higher orders draw over lower ones, and equal
// orders keep the scene's order.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  std::string sprite;            // picture id from the frontend's art
  Color color = Color::White();  // tint and opacity
  Vector2 size{1.0f, 1.0f};      // world units at scale 1
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
};

}  // namespace gelbound
