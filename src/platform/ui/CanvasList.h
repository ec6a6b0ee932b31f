#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace gelbound {

class RectTransform;

// The scene's UI, kept up to date by the lifecycle so that walking the UI
// never visits the world's objects: every RectTransform enabled on an
// active object joins on OnEnable and leaves on OnDisable.
class CanvasList : public SceneService {
 public:
  explicit CanvasList(Scene& /*scene*/) {}
  ~CanvasList() override;

  void Add(RectTransform& rect);
  void Remove(RectTransform& rect);
  std::size_t Count() const { return members_.size() - holes_; }

  // The canvases: listed UI objects with no UI object above them (wherever
  // they hang in the world), in the order their RectTransforms were made.
  // Everything else listed lies within one of them.
  std::vector<RectTransform*> Canvases();

  // Every member points back at its place and is enabled on an active
  // object. The first fault, or "".
  std::string Validate() const;

 private:
  std::vector<RectTransform*> members_;  // null where one left, until the next Canvases()
  std::size_t holes_ = 0;
};

}  // namespace gelbound
