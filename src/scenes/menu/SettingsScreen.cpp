#include "scenes/menu/SettingsScreen.h"

#include <string>

#include "lobby/MenuController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kLoudestDecibels = 0.0f;

Slider* AddVolume(Scene& scene, GameObject* panel, const std::string& name, const std::string& caption, float y) {
  AddLabel(scene, panel, name + "Label", {300, y, 220, 56}, caption, 28, TextAnchor::MiddleLeft);
  GameObject* bar = AddImage(scene, panel, name, {530, y + 8, 420, 40}, menu_colors::Accent);
  auto* slider = bar->AddComponent<Slider>();
  slider->minValue = MenuController::kSilentBelowDecibels;
  slider->maxValue = kLoudestDecibels;
  slider->interactable = true;
  return slider;
}

}  // namespace

GameObject* BuildSettingsScreen(Scene& scene, GameObject* canvas, Button& opener) {
  GameObject* root = AddFill(scene, canvas, "Settings");
  auto* volumes = root->AddComponent<MenuController>();

  GameObject* panel = AddFill(scene, root, "Panel");
  panel->AddComponent<Image>()->color = menu_colors::Overlay;
  opener.onClick.push_back({"GameObject.SetActive(true)", panel});
  AddBackButton(scene, panel, "Back", {20, 20, 140, 56}, "Back", panel);
  AddLabel(scene, panel, "Title", {340, 20, 600, 64}, "Settings", 44)->bold = true;
  volumes->musicSlider = AddVolume(scene, panel, "MusicSlider", "Music", 250);
  volumes->effectSlider = AddVolume(scene, panel, "EffectSlider", "Effects", 340);
  AddLabel(scene, panel, "Hint", {300, 430, 650, 40}, "Slide to the left end for silence", 20)->color =
      menu_colors::Muted;
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
