#include "scenes/menu/SettingsScreen.h"

#include <string>

#include <vector>

#include "lobby/ComfortSettings.h"
#include "lobby/LanguageSetting.h"
#include "lobby/MenuController.h"
#include "lobby/SavesKeptLine.h"
#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/device/Device.h"
#include "platform/device/Languages.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kLoudestDecibels = 0.0f;

Slider* AddSlider(Scene& scene, GameObject* panel, const std::string& name, Box bar, float lowest, float highest) {
  auto* slider = AddImage(scene, panel, name, bar, menu_colors::Accent)->AddComponent<Slider>();
  slider->minValue = lowest;
  slider->maxValue = highest;
  slider->interactable = true;
  return slider;
}

// The screen's top row, and its grid of rows: two columns of a caption and
// its choice. On the desktop the volumes sit above the grid, which holds the
// comfort options under their title; on a phone the volumes take the grid's
// first rows, every choice and slider takes a fingertip, and the title is left out.
struct SettingsLayout {
  Box back, title, hint;
  Box savesKept;  // two lines: the longer of its texts needs them on a phone
  float rowsTop, rowStep, rowHeight;
  int rowsPerColumn;
  float captionX, captionWidth, choiceX, choiceWidth, columnStep;
  bool volumesInRows;
};
constexpr SettingsLayout kDesktopSettings{
    .back = {20, 20, 140, 56},
    .title = {340, 20, 600, 64},
    .hint = {300, 224, 650, 36},
    .savesKept = {100, 656, 1080, 60},
    .rowsTop = 330,
    .rowStep = 66,
    .rowHeight = 56,
    .rowsPerColumn = 5,
    .captionX = 100,
    .captionWidth = 272,
    .choiceX = 390,
    .choiceWidth = 230,
    .columnStep = 560,
    .volumesInRows = false,
};
constexpr SettingsLayout kPhoneSettings{
    .back = {20, 8, 180, kFingertip},
    .title = {210, 8, 300, kFingertip},
    .hint = {530, 8, 730, kFingertip},
    .savesKept = {20, 662, 1240, 58},
    .rowsTop = 100,
    .rowStep = 94,
    .rowHeight = kFingertip,
    .rowsPerColumn = 6,
    .captionX = 20,
    .captionWidth = 300,
    .choiceX = 330,
    .choiceWidth = 290,
    .columnStep = 640,
    .volumesInRows = true,
};

const SettingsLayout& SettingsLayoutOf(const Scene& scene) { return ByLayout(scene, kDesktopSettings, kPhoneSettings); }

// The grid's row `at`, counted down the first column and on down the second.
Box CaptionBox(const SettingsLayout& layout, int at) {
  const int column = at / layout.rowsPerColumn;
  const int row = at % layout.rowsPerColumn;
  return {layout.captionX + layout.columnStep * column, layout.rowsTop + layout.rowStep * row, layout.captionWidth,
          layout.rowHeight};
}
Box ChoiceBox(const SettingsLayout& layout, int at) {
  Box box = CaptionBox(layout, at);
  box.x += layout.choiceX - layout.captionX;
  box.width = layout.choiceWidth;
  return box;
}
// A slider in a choice's place: a bar across its middle, or on a phone the
// whole of it, so a fingertip lands on it.
Box SliderBox(const SettingsLayout& layout, Box choice, float barHeight) {
  if (layout.volumesInRows) return choice;
  return {choice.x, choice.y + (choice.height - barHeight) / 2, choice.width, barHeight};
}

// The volumes come first: above the grid at `y`, or its rows `at`.
Slider* AddVolume(Scene& scene, GameObject* panel, const std::string& name, const std::string& caption, float y,
                  int at) {
  const SettingsLayout& layout = SettingsLayoutOf(scene);
  const Box label = layout.volumesInRows ? CaptionBox(layout, at) : Box{300, y, 220, 56};
  const Box bar = layout.volumesInRows ? ChoiceBox(layout, at) : Box{530, y + 8, 420, 40};
  AddLabel(scene, panel, name + "Label", label, caption, 28, TextAnchor::MiddleLeft);
  return AddSlider(scene, panel, name, bar, MenuController::kSilentBelowDecibels, kLoudestDecibels);
}

// The grid's first row of the comfort options.
int FirstComfortRow(const SettingsLayout& layout) { return layout.volumesInRows ? 2 : 0; }

struct ChoiceRow {
  const char* name;
  const char* caption;
  std::vector<const char*> choices;  // in the order of the option's values
  Ref<Dropdown> ComfortSettings::*list;
};

void AddComfortSection(Scene& scene, GameObject* panel, ComfortSettings& comfort) {
  const SettingsLayout& layout = SettingsLayoutOf(scene);
  if (!layout.volumesInRows) {
    AddLabel(scene, panel, "ComfortTitle", {100, 270, 1080, 48}, N_("Comfort"), 32, TextAnchor::MiddleLeft)->bold =
        true;
  }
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
  int at = FirstComfortRow(layout);
  for (const ChoiceRow& row : rows) {
    AddLabel(scene, panel, std::string(row.name) + "Label", CaptionBox(layout, at), row.caption, 22,
             TextAnchor::MiddleLeft);
    auto* list =
        AddImage(scene, panel, row.name, ChoiceBox(layout, at), menu_colors::ButtonFace)->AddComponent<Dropdown>();
    for (const char* choice : row.choices) list->options.push_back({choice, ""});
    comfort.*row.list = list;
    ++at;
  }
  AddLabel(scene, panel, "StickOpacityLabel", CaptionBox(layout, at), N_("Stick opacity"), 22, TextAnchor::MiddleLeft);
  comfort.stickOpacity = AddSlider(scene, panel, "StickOpacity", SliderBox(layout, ChoiceBox(layout, at), 32),
                                   ComfortOptions::kLeastStickOpacity, 1.0f);
}

void AddSavesKeptLine(Scene& scene, GameObject* panel) {
  Text* kept = AddLabel(scene, panel, "SavesKept", SettingsLayoutOf(scene).savesKept, "", 20, TextAnchor::MiddleLeft);
  kept->color = menu_colors::Muted;
  kept->gameObject()->AddComponent<SavesKeptLine>()->text = kept;
}

// Each language is named in itself, so a player finds their own whatever the game speaks.
void AddLanguageChoice(Scene& scene, GameObject* panel, LanguageSetting& setting) {
  // The grid's last row, after the comfort options and the stick opacity.
  const SettingsLayout& layout = SettingsLayoutOf(scene);
  const int at = 2 * layout.rowsPerColumn - 1;
  AddLabel(scene, panel, "LanguageLabel", CaptionBox(layout, at), N_("Language"), 22, TextAnchor::MiddleLeft);
  auto* list =
      AddImage(scene, panel, "Language", ChoiceBox(layout, at), menu_colors::ButtonFace)->AddComponent<Dropdown>();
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
  opener.onClick.push_back({"GameObject.SetActive(true)", panel});
  const SettingsLayout& layout = SettingsLayoutOf(scene);
  AddBackButton(scene, panel, "Back", layout.back, N_("Back"), panel);
  AddLabel(scene, panel, "Title", layout.title, N_("Settings"), 44)->bold = true;
  volumes->musicSlider = AddVolume(scene, panel, "MusicSlider", N_("Music"), 100, 0);
  volumes->effectSlider = AddVolume(scene, panel, "EffectSlider", N_("Effects"), 166, 1);
  AddLabel(scene, panel, "Hint", layout.hint, N_("Slide to the left end for silence"), 20)->color = menu_colors::Muted;
  AddComfortSection(scene, panel, *root->AddComponent<ComfortSettings>());
  AddLanguageChoice(scene, panel, *root->AddComponent<LanguageSetting>());
  if (scene.GetEngine().GetDevice().SavesKeptForGood()) AddSavesKeptLine(scene, panel);
  panel->SetActive(false);
  return root;
}

}  // namespace gelbound
