#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gelbound {

class Scene;
class Text;

// The scene's one place for a short word to the player: why a tap was
// refused, what went wrong. Shows `panel` with the message in `text`.
class MessagePanel : public ComponentOf<MessagePanel> {
 public:
  ObjectRef panel;
  Ref<Text> text;

  void Show(const std::string& message);
  // Shows `message` on the scene's message panel; false when it has none
  // (the message then goes to the log only).
  static bool ShowIn(const Scene& scene, const std::string& message);

  void VisitRefs(RefVisitor& visit) override;
};

}  // namespace gelbound
