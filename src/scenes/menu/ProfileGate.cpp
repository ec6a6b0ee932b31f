#include "scenes/menu/ProfileGate.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DataControll.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

// A button that looks as `original` does, lying just above it, and opens `dialog`.
GameObject* AddStandIn(Scene& scene, const Button& original, GameObject* dialog) {
  const GameObject& real = *original.gameObject();
  Transform* parent = real.transform.parent();
  GameObject* copy = scene.CreateObject(real.name + "NeedsProfile", parent ? parent->gameObject() : nullptr);
  const RectTransform& place = *real.GetComponent<RectTransform>();
  auto* rect = copy->AddComponent<RectTransform>();
  rect->anchorMin = place.anchorMin;
  rect->anchorMax = place.anchorMax;
  rect->pivot = place.pivot;
  rect->anchoredPosition = place.anchoredPosition;
  rect->sizeDelta = place.sizeDelta;
  Image* look = copy->AddComponent<Image>();
  if (const Image* face = real.GetComponent<Image>()) look->color = face->color;
  copy->AddComponent<Button>()->onClick = {Show(dialog, true)};
  if (const Text* caption = real.GetComponentInChildren<Text>(true)) {
    Text* text = AddFill(scene, copy, "text")->AddComponent<Text>();
    text->text = caption->text;
    text->fontSize = caption->fontSize;
    text->bold = caption->bold;
  }
  copy->transform.SetSiblingIndex(real.transform.GetSiblingIndex() + 1);
  copy->SetActive(false);
  return copy;
}

}  // namespace

void ProfileGate::Follow() {
  const DataControll* holder = keeper.get();
  const bool held = holder && holder->HoldsProfile();
  // The lists are read as pairs by index; stopping at the shorter one keeps both lookups in range.
  for (std::size_t i = 0; i < withProfile.size() && i < withoutProfile.size(); ++i) {
    GameObject* real = withProfile[i].get();
    GameObject* standIn = withoutProfile[i].get();
    // SetActive is called only on a change, as this runs on every Update.
    if (real && real->activeSelf() != held) real->SetActive(held);
    if (standIn && standIn->activeSelf() == held) standIn->SetActive(!held);
  }
}

void ProfileGate::VisitRefs(RefVisitor& visit) { visit(keeper, withProfile, withoutProfile); }

ProfileGate* GateOnProfile(Scene& scene, GameObject* canvas, DataControll& keeper,
                           const std::vector<Button*>& openers) {
  GameObject* dialog = AddConfirm(scene, canvas, "PanelNeedProfile", N_("No profile yet"),
                                  N_("Sign in or register to start playing"), "ButtonNeedProfileSignIn", N_("Sign in"),
                                  {{"DataControll.ButtonLoginGoogle()", {}}}, "ButtonNeedProfileClose", N_("Close"));
  auto* gate = scene.CreateObject("ProfileGate")->AddComponent<ProfileGate>();
  gate->keeper = &keeper;
  for (Button* opener : openers) {
    gate->withProfile.emplace_back(opener->gameObject());
    gate->withoutProfile.emplace_back(AddStandIn(scene, *opener, dialog));
  }
  return gate;
}

}  // namespace gelbound
