#pragma once

#include <functional>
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

  // What a tap on it says while it is not interactable ("Unlock it in the
  // market for 40 crystals"); empty: such a tap says nothing.
  std::string refusal;
  // The keys' and the controller's highlight starts here when its panel
  // opens (a dialog's safe choice); otherwise on the panel's first button.
  bool firstChoice = false;

  // A player's tap: runs the bound calls if shown and interactable.
  bool Press();
  // Told of every tap that runs the bound calls, before they run (a replay
  // records the taps); one watcher at a time, none when empty.
  static void SetPressWatcher(std::function<void(Button&)> watcher);
  // A player's tap while it is not interactable: shows its refusal.
  void Refuse();
  // The first binding's label, as controls are named in scripts and lists.
  std::string Label() const;
  bool HasLabel(const std::string& label) const;

  void VisitRefs(RefVisitor& visit) override;

  // The way back out of its panel (Back, Close, No, the lobby's Exit): the
  // keyboard's Escape and the controller's B press the topmost one reachable.
  bool cancel = false;

  bool hovered = false;
  bool pressed = false;
  bool highlighted = false;  // the keyboard's or controller's focus
};

}  // namespace gelbound
