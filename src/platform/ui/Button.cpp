/*
 * Turns a tap into the button's bound calls or its refusal message. Press returns false without
 * showing the refusal, and Refuse does not test `interactable`, so the caller picks between them.
 */
#include "platform/ui/Button.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/MessagePanel.h"

namespace gelbound {

namespace {

// Built on first use, so a watcher can be set even during another file's static initialisation.
std::function<void(Button&)>& PressWatcher() {
  static std::function<void(Button&)> watcher;
  return watcher;
}

}  // namespace

void Button::SetPressWatcher(std::function<void(Button&)> watcher) { PressWatcher() = std::move(watcher); }

bool Button::Press() {
  if (!interactable || !IsActiveAndEnabled()) return false;
  if (PressWatcher()) PressWatcher()(*this);
  if (!clickSound.empty())
    GetScene().Audio().Play(NamedClip(clickSound), {clickSound, "Effects", 0.6f, 1.0f, false, 0.0});
  InvokeBindings(*this, onClick);
  return true;
}

void Button::Refuse() {
  if (!refusal.empty() && IsActiveAndEnabled()) MessagePanel::ShowIn(GetScene(), refusal);
}

// Joins every binding's label: "A" and "B" give "A; B", which HasLabel would not match, as it
// compares one label at a time.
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
