#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace gelbound {

// A mark in the corner of a rarity frame for players who cannot tell the
// rarities' colours apart: each rarity has a shape of its own. It follows
// the frame's colour every frame, and shows only while the comfort option
// asks for shapes (read whenever the mark comes into view, so a choice made
// on the Settings screen shows at the next look).
class RarityShape : public ComponentOf<RarityShape> {
 public:
  // Set up with the scene.
  Ref<Image> frame;                  // whose colour tells the rarity
  std::vector<Color> rarityColours;  // common to legendary
  std::vector<std::string> shapes;   // the picture of each rarity's shape

  void OnEnable() override;
  void Update() override;
  void VisitRefs(RefVisitor& visit) override;

 private:
  bool wanted_ = false;
};

}  // namespace gelbound
