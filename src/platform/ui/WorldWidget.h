#pragma once

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/ui/SceneListEntry.h"

namespace gelbound {

// Puts the Slider or Text of its object into the world instead of the
// screen's layout: an enemy's health bar, a pop-up number. The widget is
// drawn in a box `size` world units big, centred `offset` from the object,
// among the sprites by sorting layer and order. A pop-up climbs `rise`
// units over the lifetime of the timed removal of its object (or of an
// ancestor) and fades out in the second half of it.
class WorldWidget : public ComponentOf<WorldWidget> {
 public:
  // The most pop-ups shown at once: a storm of hits stays readable and
  // cheap. The frontend draws the newest this many; a run makes no more.
  static constexpr std::size_t kMostPopups = 240;

  Vector2 size{1.0f, 0.15f};
  Vector2 offset;
  float rise = 0.0f;  // world units over the lifetime
  bool popup = false;
  // A bar that is full is not drawn: a crowd shows the bars of the hurt only.
  bool hideWhenFull = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  // How opaque a pop-up is `progress` (0 to 1) into its lifetime: whole in
  // the first half, then down to nothing.
  static float Opacity(float progress);

  // Shown widgets are listed for the frontend (WorldWidgetList).
  void OnEnable() override;
  void OnDisable() override;
  SceneListEntry& ListEntry() { return entry_; }
  const SceneListEntry& ListEntry() const { return entry_; }

 private:
  SceneListEntry entry_;
};

}  // namespace gelbound
