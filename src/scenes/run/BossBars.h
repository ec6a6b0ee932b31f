#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace gelbound {

class Camera;
class Image;
class MoveMob;
class Scene;
class Slider;
class Text;

// The fixed bars of the living bosses at the top centre, under the wave
// title: one row each (its name and its health), in the order they came,
// and for each boss out of view an arrow at the edge of the layout that
// points to it. A boss never carries its bar on its sprite, where it would
// slide under the HUD. The scene sets camera and the rows, top to bottom;
// bosses past the last row wait for a row to free.
class BossBars : public ComponentOf<BossBars> {
 public:
  static constexpr float kEdgeMargin = 48.0f;  // layout pixels between an arrow's centre and the edge
  static constexpr float kTopEdge = 172.0f;    // the highest an arrow's centre goes: under the HUD's top bar
  static constexpr int kDirections = 8;        // the arrow pictures, a turn of 45 degrees apart

  Ref<Camera> camera;
  std::vector<ObjectRef> rows;  // shown while a boss holds them
  std::vector<Ref<Text>> names;
  std::vector<Ref<Slider>> bars;
  std::vector<Ref<Image>> arrows;  // under the canvas itself, placed each frame

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(camera, rows, names, bars, arrows); }

  // Every boss alive in `scene`, in the order they came.
  static std::vector<MoveMob*> LivingBosses(const Scene& scene);
  // Where, in the 1280 x 720 layout, the arrow to a boss `offset` world
  // units from the view's centre goes, for a view `viewHalf` units across
  // each way that the layout is fitted into; none while the boss is in view.
  static std::optional<Vector2> ArrowAt(Vector2 offset, Vector2 viewHalf);
  // The arrow picture that points along `offset`.
  static std::string ArrowPicture(Vector2 offset);
  // A boss's name as the bar shows it: its object's.
  static std::string BossName(const MoveMob& boss);

 private:
  void ShowRow(std::size_t row, const MoveMob* boss);
};

}  // namespace gelbound
