#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Text;

// Shows the game services' own screen (GameServicesOverlay) in widgets:
// `panel` while a screen is open, its title, and one row object per line
// with a name and a value text; rows beyond the screen's lines are hidden.
// It sits on an object that stays shown, since `panel` is hidden most of the
// time, and finds the services through the engine.
class GameServicesOverlayView : public ComponentOf<GameServicesOverlayView> {
 public:
  ObjectRef panel;
  Ref<Text> title;
  std::vector<ObjectRef> rows;
  std::vector<Ref<Text>> rowNames;
  std::vector<Ref<Text>> rowValues;

  void Start() override;
  void Update() override;
  // The close button.
  void Close();

  void VisitRefs(RefVisitor& visit) override;

 private:
  void Refresh();
  bool drawnOnce_ = false;
  unsigned drawnRevision_ = 0;
};

}  // namespace gelbound
