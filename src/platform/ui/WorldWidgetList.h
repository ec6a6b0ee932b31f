#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Scene.h"

namespace gelbound {

class WorldWidget;

// What the frontend draws the world-space widgets from, kept by the
// lifecycle as the sprites are (SpriteList): each WorldWidget that is
// enabled on an active object joins on OnEnable and leaves on OnDisable.
class WorldWidgetList : public SceneService {
 public:
  explicit WorldWidgetList(Scene& /*scene*/) {}

  void Add(WorldWidget& widget);
  void Remove(WorldWidget& widget);
  // In the scene's order (the oldest first), gaps closed.
  const std::vector<WorldWidget*>& Members();
  std::size_t Count() const { return widgets_.size() - holes_; }

 private:
  std::vector<WorldWidget*> widgets_;  // null where one left, until the next Members()
  std::size_t holes_ = 0;
  bool unordered_ = false;
};

}  // namespace gelbound
