#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace gelbound {

// Puts the Slider or Text of its object into the world instead of the
// screen's layout: an enemy's health bar, a pop-up number. The widget is
// drawn in a box `size` world units big, centred `offset` from the object,
// among the sprites by sorting layer and order. A widget with a `lifetime`
// climbs `rise` units over it and fades out in its second half; its age
// runs on the game's scaled time, so a paused game holds it still.
class WorldWidget : public ComponentOf<WorldWidget> {
 public:
  Vector2 size{1.0f, 0.15f};
  Vector2 offset;
  float lifetime = 0.0f;  // seconds; 0 for a widget that stays
  float rise = 0.0f;      // world units over the lifetime
  int sortingLayer = 0;
  int sortingOrder = 0;

  void Update() override;

  float age() const { return age_; }
  // 0 at creation, 1 at the end of the lifetime (0 for a lasting widget).
  float Progress() const;
  // How opaque it is now: 1 in the first half of its life, then down to 0.
  float Opacity() const;

 private:
  float age_ = 0.0f;
};

}  // namespace gelbound
