#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

// A tappable widget. Its bound calls run on a tap while it is shown and
// interactable. The frontend sets the hover and press looks.
class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  // Played through the effects group on every tap; empty for none.
  std::string clickSound = "pickup";

  // A player's tap: runs the bound calls if shown and interactable.
  bool Press();
  // The first binding's label, as controls are named in scripts and lists.
  std::string Label() const;
  bool HasLabel(const std::string& label) const;

  void VisitRefs(RefVisitor& visit) override;

  bool hovered = false;
  bool pressed = false;
};

}  // namespace gelbound
