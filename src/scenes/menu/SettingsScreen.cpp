/*
 * Builds the settings as an active root with a hidden overlay inside it. The root carries the
 * components that own the settings, MenuController, ComfortSettings and LanguageSetting; the
 * overlay carries the sliders and lists, and each control is stored in its component's field as it
 * is made. The comfort options come from a table laid out in two columns, and the stick opacity
 * and the language take the two cells the table leaves free. The opener and the Back button act on
 * the overlay, so closing the settings does not switch the components off.
 */
#include "scenes/menu/SettingsScreen.h"

#include <string>

#include <vector>

#include "lobby/ComfortSettings.h"
#include "lobby/LanguageSetting.h"
#include "lobby/MenuController.h"
#include "lobby/SavesKeptLine.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/core/Translation.h"
#include "platform/device/Languages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kLoudestDecibels = 0.0f;

// The bounds are in the setting's own unit, decibels for a volume and a fraction for the stick's
// opacity. No starting value is set here.
Slider* AddSlider(Scene& scene, GameObject* panel, const std::string& name, Box bar, float lowest, float highest) {
  auto* slider = AddImage(scene, panel, name, bar, menu_colors::Accent)->AddComponent<Slider>();
  slider->minValue = lowest;
  slider->maxValue = highest;
  slider->interactable = true;
  return slider;
}

Slider* AddVolume(Scene& scene, GameObject* panel, const std::string& name, const std::string& caption, float y) {
  AddLabel(scene, panel, name + "Label", {300, y, 220, 56}, caption, 28, TextAnchor::MiddleLeft);
  return AddSlider(scene, panel, name, {530, y + 8, 420, 40}, MenuController::kSilentBelowDecibels, kLoudestDecibels);
}

// The comfort section: two columns of rows, a caption and its choice.
constexpr float kRowsTop = 330.0f;
constexpr float kRowStep = 66.0f;
constexpr float kRowHeight = 56.0f;

// Captions start at 100 and 660 and their choices at 390 and 950, so the second column ends at
// 1180, level with the section's title.
Box CaptionBox(int column, int row) { return {100.0f + 560.0f * column, kRowsTop + kRowStep * row, 272, kRowHeight}; }
Box ChoiceBox(int column, int row) { return {390.0f + 560.0f * column, kRowsTop + kRowStep * row, 230, kRowHeight}; }

struct ChoiceRow {
  const char* name;
  const char* caption;
  std::vector<const char*> choices;  // in the order of the option's values
  // A pointer to the member that will hold this row's list, which lets one loop fill a different
  // field of ComfortSettings for each row.
  Ref<Dropdown> ComfortSettings::*list;
};

void AddComfortSection(Scene& scene, GameObject* panel, ComfortSettings& comfort) {
  AddLabel(scene, panel, "ComfortTitle", {100, 270, 1080, 48}, N_("Comfort"), 32, TextAnchor::MiddleLeft)->bold = true;
  // The choices do not share one direction: Flashes begins with Full and DamageNumbers with On,
  // while ScreenShake begins with Off. Sorting them alike would change which value a choice stands
  // for. The context given with "Full" for the shake lets it be translated apart from the one for
  // flashes.
  const ChoiceRow rows[] = {
      {"ScreenShake", N_("Screen shake"), {N_("Off"), N_("Low"), NC_("screen shake", "Full")}, &ComfortSettings::shake},
      {"Flashes", N_("Flashes"), {N_("Full"), N_("Reduced")}, &ComfortSettings::flashes},
      {"DamageNumbers", N_("Damage numbers"), {N_("On"), N_("Off")}, &ComfortSettings::damageNumbers},
      {"SlowTimeInUpgrades", N_("Slow time in upgrades"), {N_("Off"), N_("On")}, &ComfortSettings::slowTimeInUpgrades},
      {"RarityShapes", N_("Rarity shapes"), {N_("Off"), N_("On")}, &ComfortSettings::rarityShapes},
      {"TouchControls", N_("Touch controls"), {N_("Auto"), N_("Always"), N_("Never")}, &ComfortSettings::touchControls},
      {"StickSize",
       N_("Stick size"),
       {NC_("stick size", "Small"), NC_("stick size", "Medium"), NC_("stick size", "Large")},
       &ComfortSettings::stickSize},
      {"LeftHanded", N_("Left-handed"), {N_("Off"), N_("On")}, &ComfortSettings::leftHanded},
  };
  constexpr int kRowsPerColumn = 5;
  int at = 0;
  for (const ChoiceRow& row : rows) {
    const int column = at / kRowsPerColumn;
    const int line = at % kRowsPerColumn;
    AddLabel(scene, panel, std::string(row.name) + "Label", CaptionBox(column, line), row.caption, 22,
             TextAnchor::MiddleLeft);
    auto* list =
        AddImage(scene, panel, row.name, ChoiceBox(column, line), menu_colors::ButtonFace)->AddComponent<Dropdown>();
    for (const char* choice : row.choices) list->options.push_back({choice, ""});
    comfort.*row.list = list;
    ++at;
  }
  AddLabel(scene, panel, "StickOpacityLabel", CaptionBox(1, 3), N_("Stick opacity"), 22, TextAnchor::MiddleLeft);
  const Box choice = ChoiceBox(1, 3);
  // A bar 32 tall, set 12 down, sits in the middle of the 56 tall row. The lower bound keeps the
  // slider from going under the least opacity the options allow.
  comfort.stickOpacity = AddSlider(scene, panel, "StickOpacity", {choice.x, choice.y + 12, choice.width, 32},
                                   ComfortOptions::kLeastStickOpacity, 1.0f);
}

void AddSavesKeptLine(Scene& scene, GameObject* panel) {
  // Just below the last comfort row, which ends at 594 + 56 = 650.
  Text* kept = AddLabel(scene, panel, "SavesKept", {100, 662, 1080, 40}, "", 20, TextAnchor::MiddleLeft);
  kept->color = menu_colors::Muted;
  kept->gameObject()->AddComponent<SavesKeptLine>()->text = kept;
}

// Each language is named in itself, so a player finds their own whatever the game speaks.
void AddLanguageChoice(Scene& scene, GameObject* panel, LanguageSetting& setting) {
  AddLabel(scene, panel, "LanguageLabel", CaptionBox(1, 4), N_("Language"), 22, TextAnchor::MiddleLeft);
  auto* list = AddImage(scene, panel, "Language", ChoiceBox(1, 4), menu_colors::ButtonFace)->AddComponent<Dropdown>();
  // Auto takes entry 0, so the language at place i in GameLanguages() is entry i + 1 of the list.
  list->options.push_back({"Auto", ""});
  for (const std::string& language : GameLanguages()) list->options.push_back({LanguageName(language), ""});
  setting.list = list;
}

}  // namespace

GameObject* BuildSettingsScreen(Scene& scene, GameObject* canvas, Button& opener) {
  GameObject* root = AddFill(scene, canvas, "Settings");
  auto* volumes = root->AddComponent<MenuController>();

  GameObject* panel = AddFill(scene, root, "Panel");
  panel->AddComponent<Image>()->color = menu_colors::Overlay;
  // Aimed at the overlay and not at the root, which is already active.
  opener.onClick.push_back({"GameObject.SetActive(true)", panel});
  AddBackButton(scene, panel, "Back", {20, 20, 140, 56}, N_("Back"), panel);
  AddLabel(scene, panel, "Title", {340, 20, 600, 64}, N_("Settings"), 44)->bold = true;
  volumes->musicSlider = AddVolume(scene, panel, "MusicSlider", N_("Music"), 100);
  volumes->effectSlider = AddVolume(scene, panel, "EffectSlider", N_("Effects"), 166);
  AddLabel(scene, panel, "Hint", {300, 224, 650, 36}, N_("Slide to the left end for silence"), 20)->color =
      menu_colors::Muted;
  AddComfortSection(scene, panel, *root->AddComponent<ComfortSettings>());
  AddLanguageChoice(scene, panel, *root->AddComponent<LanguageSetting>());
  if (scene.GetEngine().GetDevice().SavesKeptForGood()) AddSavesKeptLine(scene, panel);
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
