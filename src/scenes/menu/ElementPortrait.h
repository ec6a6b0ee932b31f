#pragma once

#include <string>

#include "lobby/LobbyManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace gelbound {

// The lobby's hero in the element chosen for the next run: its picture
// follows the lobby's choice as it changes.
class ElementPortrait : public ComponentOf<ElementPortrait> {
 public:
  // Set up with the scene.
  Ref<LobbyManager> lobby;
  Ref<Image> image;
  std::string picturePrefix;  // the picture of element N is the prefix and N

  void Update() override;
  void VisitRefs(RefVisitor& visit) override { visit(lobby, image); }
};

}  // namespace gelbound
