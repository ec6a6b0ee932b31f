#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Button;
class Image;
class OperationRegistry;
class Text;

// Shows the advert on screen (the platform's AdOverlay) in widgets: `panel`
// while an advert is up, its card's picture, title and line, the countdown
// in `status`, the close button and, while the player is asked whether to
// lose the reward, `confirm`. It sits on an object that stays shown, since
// `panel` is hidden most of the time, and finds the platform through the
// engine.
class AdOverlayView : public ComponentOf<AdOverlayView> {
 public:
  ObjectRef panel;
  Ref<Image> picture;
  Ref<Text> title;
  Ref<Text> line;
  Ref<Text> status;
  Ref<Button> closeButton;
  Ref<Text> closeLabel;
  ObjectRef confirm;

  void Start() override;
  void Update() override;
  // The close button, and the two answers to the question it may ask.
  void Close();
  void ConfirmClose();
  void KeepWatching();

  void VisitRefs(RefVisitor& visit) override;
  static void RegisterOperations(OperationRegistry& registry);

 private:
  void Refresh();
};

}  // namespace gelbound
