/*
 * Keeps the comfort widgets and the stored options in step by polling. Start fills the widgets
 * from the preferences, and Update reads them back as a ComfortOptions, storing it when it differs
 * from kept_. Show and Shown are inverses of each other, so a change to one option's mapping must
 * be made in both.
 */
#include "lobby/ComfortSettings.h"

#include "platform/engine/Engine.h"

namespace gelbound {

namespace {

void ShowChoice(const Ref<Dropdown>& list, int value) {
  if (list) list->SetValueWithoutNotify(value);
}

// The list's choice, or `fallback` when the scene has no such list.
int Choice(const Ref<Dropdown>& list, int fallback) { return list ? list->value() : fallback; }

}  // namespace

void ComfortSettings::Start() {
  kept_ = ComfortOptions::Read(Prefs());
  Show(kept_);
}

void ComfortSettings::Update() {
  const ComfortOptions shown = Shown();
  if (shown == kept_) return;
  shown.Write(Prefs());
  kept_ = shown;
}

void ComfortSettings::Show(const ComfortOptions& options) {
  ShowChoice(shake, static_cast<int>(options.shake));
  ShowChoice(flashes, options.reducedFlashes ? 1 : 0);
  // This list is the reverse of the other two-way lists: "on" is entry 0, so true maps to 0 here
  // and 0 back to true in Shown.
  ShowChoice(damageNumbers, options.damageNumbers ? 0 : 1);
  ShowChoice(stickSize, options.stickSize);
  if (stickOpacity) stickOpacity->SetValueWithoutNotify(options.stickOpacity);
  ShowChoice(leftHanded, options.leftHanded ? 1 : 0);
  ShowChoice(touchControls, static_cast<int>(options.touchControls));
  ShowChoice(slowTimeInUpgrades, options.slowTimeInUpgrades ? 1 : 0);
  ShowChoice(rarityShapes, options.rarityShapes ? 1 : 0);
}

ComfortOptions ComfortSettings::Shown() const {
  // Starting from kept_, and falling back to it for each missing widget, keeps an option the scene
  // does not offer unchanged and causes no needless write.
  ComfortOptions options = kept_;
  options.shake = static_cast<ComfortOptions::Shake>(Choice(shake, static_cast<int>(kept_.shake)));
  options.reducedFlashes = Choice(flashes, kept_.reducedFlashes ? 1 : 0) == 1;
  options.damageNumbers = Choice(damageNumbers, kept_.damageNumbers ? 0 : 1) == 0;
  options.stickSize = Choice(stickSize, kept_.stickSize);
  if (stickOpacity) options.stickOpacity = stickOpacity->value();
  options.leftHanded = Choice(leftHanded, kept_.leftHanded ? 1 : 0) == 1;
  options.touchControls =
      static_cast<ComfortOptions::TouchControls>(Choice(touchControls, static_cast<int>(kept_.touchControls)));
  options.slowTimeInUpgrades = Choice(slowTimeInUpgrades, kept_.slowTimeInUpgrades ? 1 : 0) == 1;
  options.rarityShapes = Choice(rarityShapes, kept_.rarityShapes ? 1 : 0) == 1;
  return options;
}

void ComfortSettings::VisitRefs(RefVisitor& visit) {
  visit(shake, flashes, damageNumbers, stickSize, stickOpacity, leftHanded, touchControls, slowTimeInUpgrades,
        rarityShapes);
}

}  // namespace gelbound
