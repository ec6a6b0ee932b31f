#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace gelbound {

class Camera;
class SpriteRenderer;

// What the frontend draws the world from, kept up to date by the lifecycle
// rather than searched for every frame: each SpriteRenderer and Camera that
// is enabled on an active object. They join on OnEnable and leave on
// OnDisable (a destroyed object and an unloading scene disable theirs
// first), as colliders join the physics world.
class SpriteList : public SceneService {
 public:
  explicit SpriteList(Scene& /*scene*/) {}
  ~SpriteList() override;

  void Add(SpriteRenderer& sprite);
  void Remove(SpriteRenderer& sprite);
  void Add(Camera& camera);
  void Remove(Camera& camera);

  // Back to front: by sorting layer, then sorting order, then the scene's
  // order. Sorts only when a sprite joined, left or changed its order.
  const std::vector<SpriteRenderer*>& Ordered();
  std::size_t Count() const { return sprites_.size() - holes_; }
  // The camera the world is seen through: the first listed one in the
  // scene's order, or null.
  Camera* ActiveCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

  // The list's own bookkeeping: every member points back at its place and
  // is enabled on an active object. The first fault, or "".
  std::string Validate() const;

 private:
  std::vector<SpriteRenderer*> sprites_;  // null where a sprite left, until the next Ordered()
  std::size_t holes_ = 0;
  std::vector<Camera*> cameras_;  // in the scene's order
};

}  // namespace gelbound
