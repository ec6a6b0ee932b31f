#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/Color.h"
#include "platform/ui/SceneListEntry.h"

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
  Vector2 squash{1.0f, 1.0f};    // drawn width and height factors, a look alone (not the transform's scale)
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;

  // Joins the scene's SpriteList while enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

  SceneListEntry& ListEntry() { return listEntry_; }
  const SceneListEntry& ListEntry() const { return listEntry_; }

  // The frontend's note of the picture it found for `sprite`, so a sprite
  // whose id did not change costs no lookup by name. `library` tells the
  // picture tables of several frontends apart (0: none yet).
  struct ResolvedPicture {
    std::string id;
    std::uint32_t library = 0;
    int handle = -1;
  };
  ResolvedPicture& resolvedPicture() { return resolved_; }

 private:
  SceneListEntry listEntry_;
  ResolvedPicture resolved_;
};

}  // namespace gelbound
