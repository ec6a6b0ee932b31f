#include "scenes/menu/ClassScreen.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/StatTable.h"
#include "progression/UIdataControll.h"
#include "scenes/widgets/MenuPanels.h"
#include "scenes/widgets/MenuWidgets.h"

namespace gelbound {

namespace {

constexpr float kStatButtonTop = 48.0f;
constexpr float kStatButtonStep = 60.0f;
constexpr float kStatButtonWidth = 400.0f;
constexpr float kStatButtonHeight = 54.0f;

void AddClassPicker(Scene& scene, GameObject* screen, UIdataControll& ui) {
  AddButton(scene, screen, "ButtonClassLeft", {40, 50, 64, 64}, "", "UIdataControll.SelectedClassSwap(false)", nullptr)
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/left";
  ui.textClass = AddLabel(scene, screen, "className", {110, 50, 250, 64}, "", 32);
  ui.textClass->bold = true;
  AddButton(scene, screen, "ButtonClassRight", {366, 50, 64, 64}, "", "UIdataControll.SelectedClassSwap(true)", nullptr)
      ->GetComponent<Image>()
      ->sprite = "ui/arrow/right";
  for (int c = 0; c < kClassCount; ++c) {
    GameObject* marker = AddImage(scene, screen, "classPicture" + std::to_string(c), {40, 130, 150, 150},
                                  Color::White(), "class/" + std::to_string(c));
    marker->SetActive(false);  // the start-up shows the selected class's
    ui.uiClassSelected.emplace_back(marker);
  }
}

void AddStatButtons(Scene& scene, GameObject* screen, UIdataControll& ui) {
  for (int stat = 0; stat < kStatCount; ++stat) {
    Button* button = AddButton(scene, screen, "ButtonUpgradeStat" + std::to_string(stat),
                               {840, kStatButtonTop + stat * kStatButtonStep, kStatButtonWidth, kStatButtonHeight}, "",
                               "UIdataControll.UpgradeStat(" + std::to_string(stat) + ")", nullptr);
    GameObject* object = button->gameObject();
    AddLabel(scene, object, "name", {12, 0, 232, kStatButtonHeight}, Placed(Tr("%1 +"), {Tr(kStats[stat].label)}), 20,
             TextAnchor::MiddleLeft)
        ->bold = true;
    AddLabel(scene, object, "price", {246, 0, 144, kStatButtonHeight}, "", 16, TextAnchor::MiddleRight);
    ui.ButtonsUpp.emplace_back(object);
  }
}

}  // namespace

GameObject* BuildClassScreen(Scene& scene, GameObject* canvas, GameObject& controllers) {
  auto& ui = *controllers.GetComponent<UIdataControll>();
  GameObject* screen = AddScreen(scene, canvas, "ClassScreen", N_("Classes"));
  AddClassPicker(scene, screen, ui);
  ui._tNickname = AddLabel(scene, screen, "nickname", {210, 140, 240, 40}, "", 24, TextAnchor::MiddleLeft);
  ui._tDungeon = AddLabel(scene, screen, "dungeon", {210, 184, 240, 40}, "", 22, TextAnchor::MiddleLeft);
  ui._tProgressAll.emplace_back(
      AddLabel(scene, screen, "progress", {40, 300, 400, 190}, "", 22, TextAnchor::UpperLeft));
  Text* statsList = AddLabel(scene, screen, "stats", {470, 48, 350, 664}, "", 15, TextAnchor::UpperLeft);
  statsList->wrap = false;
  ui._tProgressAll.emplace_back(statsList);
  AddStatButtons(scene, screen, ui);

  AddButton(scene, screen, "ButtonDungeon", {40, 506, 390, 64}, N_("Enter the dungeon"),
            "UIdataControll.SaveEqAndClPar(0)", nullptr, menu_colors::Accent);
  AddButton(scene, screen, "ButtonTestRoom", {40, 580, 390, 48}, N_("Test room"), "UIdataControll.SaveEqAndClPar(1)",
            nullptr);
  // At the top left, as every screen's Back: never over the lobby's links.
  AddBackButton(scene, screen, "ButtonCloseClasses", {20, 4, 140, 36}, N_("Back"), screen);
  ui.PunelNotHaveWeapon =
      AddNotice(scene, screen, "PanelNoWeapon", N_("No weapon"), N_("Equip a weapon before you enter the dungeon."));
  return screen;
}

GameObject* BuildCompensationNotice(Scene& scene, GameObject* canvas, GameObject& controllers) {
  GameObject* notice = AddNotice(scene, canvas, "PanelCompensation", N_("You fell in the dungeon"), "");
  controllers.GetComponent<UIdataControll>()->PunelWithCompens = notice;
  return notice;
}

}  // namespace gelbound
