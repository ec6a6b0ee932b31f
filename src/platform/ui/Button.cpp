#include "platform/ui/Button.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/MessagePanel.h"

namespace gelbound {

bool Button::Press() {
  if (!interactable || !IsActiveAndEnabled()) return false;
  if (!clickSound.empty())
    GetScene().Audio().Play(NamedClip(clickSound), {clickSound, "Effects", 0.6f, 1.0f, false, 0.0});
  InvokeBindings(*this, onClick);
  return true;
}

void Button::Refuse() {
  if (!refusal.empty() && IsActiveAndEnabled()) MessagePanel::ShowIn(GetScene(), refusal);
}

std::string Button::Label() const {
  std::string label;
  for (const Binding& b : onClick) {
    if (!label.empty()) label += "; ";
    label += b.label;
  }
  return label;
}

bool Button::HasLabel(const std::string& label) const {
  for (const Binding& b : onClick) {
    if (b.label == label) return true;
  }
  return false;
}

void Button::VisitRefs(RefVisitor& visit) {
  for (Binding& b : onClick) visit(b.target);
}

}  // namespace gelbound
